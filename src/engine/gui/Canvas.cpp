/*
 * Places a tree of GUI objects in screen pixels and turns pixels into object space and back.
 * LayOut() first fits the canvas's own camera to one world unit a pixel, then Walk() goes down the
 * tree parent first, handing each child its rectangle while Pass carries the draw order and clip
 * along. Walk() writes positions and rectangles, refreshes graphics and fills elements_, whose old
 * entries are reused and cut to length at the end. Canvases enlist themselves on enable and leave
 * on disable, and All() sorts those that have a live camera.
 */
#include "engine/gui/Canvas.h"

#include <algorithm>
#include <string>

#include "engine/gui/Control.h"
#include "engine/gui/Graphic.h"
#include "engine/gui/Layout.h"
#include "engine/gui/Stack.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"

namespace engine::gui {
namespace {
std::vector<Canvas*>& EnabledCanvases() {
    static std::vector<Canvas*> canvases;
    return canvases;
}
constexpr float kCameraDistance = 1000;  // in front of the canvas plane, world units (pixels)
}  // namespace

/// The running state of one layout.
struct Canvas::Pass {
    float screenHeight = 0;
    int layer = 0;
    int order = 0;
    std::optional<Rect> clip;
};

Canvas& Canvas::Create(std::string_view name, int layer, int depth) {
    engine::Object& root = engine::Object::Create(name);
    root.SetLayer(layer);
    Canvas& canvas = root.AddComponent<Canvas>();
    engine::Object& eye = engine::Object::Create(std::string(name) + " Camera", &root);
    eye.SetLayer(layer);
    Camera& cam = eye.AddComponent<Camera>();
    cam.projection = Camera::Projection::Orthographic;
    cam.depth = depth;
    cam.cullingMask = 1u << layer;
    cam.clear = Camera::Clear::DepthOnly;
    cam.nearClip = 1;
    // Puts the canvas plane, 1000 units ahead, midway in the range, so elements have nearly 1000
    // units of z on either side before they are cut off.
    cam.farClip = 2 * kCameraDistance;
    canvas.camera = cam;
    canvas.FitCamera();
    return canvas;
}

void Canvas::OnEnable() {
    EnabledCanvases().push_back(this);
}
void Canvas::OnDisable() {
    std::erase(EnabledCanvases(), this);
}

std::vector<Canvas*> Canvas::All() {
    std::vector<Canvas*> out;
    for (Canvas* c : EnabledCanvases()) {
        if (c->camera && c->camera->IsActiveAndEnabled()) out.push_back(c);
    }
    // Stable, so canvases of equal depth stay in the order they were enabled.
    std::stable_sort(out.begin(), out.end(),
                     [](Canvas* a, Canvas* b) { return a->camera->depth < b->camera->depth; });
    return out;
}

Vec2 Canvas::Size() const {
    if (const Camera* cam = camera.Get()) {
        const Rect r = cam->PixelRect();
        return {r.w, r.h};
    }
    return Camera::ScreenSize();
}

Rect Canvas::SafeRect() const {
    const Vec2 size = Size();
    // The margin resolves against the full screen height even when the camera covers only part of
    // it. With m = 20, a left inset of 100 and no right inset, a 1920 wide canvas keeps 1920 - 120
    // - 20 = 1780, starting at x = 120.
    const float m = safeMargin.Resolve(Camera::ScreenSize().y);
    const float left = screenInsets.x + m, bottom = screenInsets.y + m;
    const float right = screenInsets.z + m, top = screenInsets.w + m;
    return {left, bottom, std::max(0.0f, size.x - left - right), std::max(0.0f, size.y - bottom - top)};
}

void Canvas::FitCamera() {
    Camera* cam = camera.Get();
    if (!cam) return;
    // One world unit a pixel, the canvas's (0, 0) at the bottom left of the camera's view.
    const Vec2 size = Size();
    // Half the view's height: a 1920 by 1080 canvas gives 540, with the camera centred at (960,
    // 540, -1000) in canvas space.
    cam->orthoSize = size.y * 0.5f;
    engine::Object& eye = cam->Object();
    const Vec3 at = Object().TransformPoint({size * 0.5f, -kCameraDistance});
    if (eye.Position() != at) eye.SetPosition(at);
    if (eye.Rotation() != Object().Rotation()) eye.SetRotation(Object().Rotation());
}

void Canvas::LayOut() {
    FitCamera();
    placed_ = 0;
    Pass pass{.screenHeight = Camera::ScreenSize().y, .layer = Object().Layer()};
    const Vec2 size = Size();
    const Rect whole{0, 0, size.x, size.y};
    engine::Object& root = Object();
    for (size_t i = 0; i < root.ChildCount(); ++i) {
        engine::Object& child = root.Child(i);
        if (camera && &child == &camera->Object()) continue;
        Walk(child, whole, nullptr, pass);
    }
    // Drops entries left from a longer earlier layout; Walk() overwrote only the first placed_
    // ones.
    elements_.resize(placed_);
}

namespace {
/// Points `ref` at `target`, leaving it alone when it already does: a handle set afresh costs a count
/// shared between threads, and a layout, two a frame, keeps nearly all of its elements.
template <class T>
void Aim(Ref<T>& ref, T* target) {
    if (ref.Get() != target) ref = Ref<T>(target);
}
}  // namespace

void Canvas::Walk(engine::Object& o, Rect parent, const Rect* slot, Pass& pass) {
    if (!o.ActiveSelf() || o.Dying()) return;
    if (o.Layer() != pass.layer) o.SetLayer(pass.layer);

    Layout* layout = o.GetComponent<Layout>();
    if (layout && !layout->Enabled()) layout = nullptr;
    Control* control = o.GetComponent<Control>();
    if (control && !control->IsActiveAndEnabled()) control = nullptr;
    // A control settles its state first: a scroll area moves its content before it is placed.
    if (control) control->OnLayout();

    Rect local;
    if (layout) {
        // A slot from the parent's Stack overrides the layout's own placement, safe area included.
        Rect placed = slot ? *slot : layout->Place(layout->safeArea ? SafeRect() : parent, pass.screenHeight);
        if (const Stack* stack = o.GetComponent<Stack>(); stack && stack->fitContent && !slot) {
            // A fitting stack keeps its pivot and takes its content's length along its direction.
            const int axis = stack->Axis();
            Vec2 corner{placed.x, placed.y}, wh{placed.w, placed.h};
            const float length = stack->ContentLength(stack->PlacedChildren(), pass.screenHeight);
            // Shifts the start so the pivot point stays put: width 300 fitted to 200 with pivot
            // 0.5 moves x by 50, and the centre is 150 from the old left edge both before and
            // after.
            corner[axis] += (wh[axis] - length) * layout->pivot[axis];
            wh[axis] = length;
            placed = {corner.x, corner.y, wh.x, wh.y};
        }
        // The object stands at its pivot and its own rectangle is measured from there: placed
        // {100, 50, 200, 40} with pivot 0.5 gives position (200, 70) and local {-100, -20, 200,
        // 40}. Its z is left as it was.
        const Vec2 pivotAt = Vec2(placed.x, placed.y) + layout->pivot * Vec2(placed.w, placed.h);
        const Vec3 p{pivotAt, o.LocalPosition().z};
        if (o.LocalPosition() != p) o.SetLocalPosition(p);
        local = {-layout->pivot.x * placed.w, -layout->pivot.y * placed.h, placed.w, placed.h};
        layout->rect_ = local;
    } else {
        // A plain object passes its parent's rectangle on, seen from where it stands.
        const Vec3 p = o.LocalPosition();
        local = {parent.x - p.x, parent.y - p.y, parent.w, parent.h};
    }

    Graphic* graphic = o.GetComponent<Graphic>();
    if (graphic && !graphic->IsActiveAndEnabled()) graphic = nullptr;
    if (layout && (graphic || control)) {
        if (placed_ == elements_.size()) elements_.emplace_back();
        Element& e = elements_[placed_++];
        Aim(e.object, &o);
        Aim(e.layout, layout);
        Aim(e.graphic, graphic);
        Aim(e.control, control);
        e.clip = pass.clip;
        e.blocks = control || (graphic && graphic->blocksPointer);
    }
    // Uses the clip handed down from above; this object's own clip is set only below, so a
    // clipping control does not cut its own graphic.
    if (graphic) graphic->Refresh(local, pass.order++, pass.clip, pass.screenHeight);

    const std::optional<Rect> outerClip = pass.clip;
    if (control && control->ClipsContent()) {
        // Needs the position set above, since ToScreen() reads the world matrix. A nested clip is
        // intersected with the outer one.
        const Rect mine = ToScreen(o, local);
        pass.clip = pass.clip ? Intersect(*pass.clip, mine) : mine;
    }
    const Stack* stack = o.GetComponent<Stack>();
    if (stack && stack->IsActiveAndEnabled() && layout) {
        const std::vector<Layout*> placed = stack->PlacedChildren();
        const std::vector<Rect> slots = stack->Arrange(local, placed, pass.screenHeight);
        size_t next = 0;
        for (size_t i = 0; i < o.ChildCount(); ++i) {
            engine::Object& child = o.Child(i);
            // Walks children and slots side by side: a child not in `placed` gets no slot and
            // leaves `next` alone. This relies on PlacedChildren() keeping child order.
            const bool stacked = next < placed.size() && &placed[next]->Object() == &child;
            Walk(child, local, stacked ? &slots[next] : nullptr, pass);
            if (stacked) ++next;
        }
    } else {
        for (size_t i = 0; i < o.ChildCount(); ++i) Walk(o.Child(i), local, nullptr, pass);
    }
    pass.clip = outerClip;
}

Rect Canvas::ToScreen(const engine::Object& object, Rect local) const {
    const Camera* cam = camera.Get();
    if (!cam) return {};
    const Mat4& m = object.WorldMatrix();
    // Starts inverted so the first corner sets both; taking all four corners keeps the bounds
    // right for a rotated object.
    Vec2 lo{1e30f}, hi{-1e30f};
    for (Vec2 corner : {Vec2(local.x, local.y), Vec2(local.x + local.w, local.y),
                        Vec2(local.x, local.y + local.h), Vec2(local.x + local.w, local.y + local.h)}) {
        const Vec3 s = cam->WorldToScreenPoint(Vec3(m * Vec4(corner, 0, 1)));
        lo = glm::min(lo, Vec2(s));
        hi = glm::max(hi, Vec2(s));
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

std::optional<Vec2> Canvas::ToLocal(const engine::Object& object, Vec2 screen) const {
    const Camera* cam = camera.Get();
    if (!cam) return std::nullopt;
    const Ray ray = cam->ScreenPointToRay(screen);
    const Mat4 inv = object.WorldToLocalMatrix();
    const Vec3 origin = Vec3(inv * Vec4(ray.origin, 1));
    const Vec3 dir = Vec3(inv * Vec4(ray.direction, 0));
    if (std::abs(dir.z) < 1e-9f) return std::nullopt;
    // The object's plane is z = 0 in its own space: origin.z = -1000 and dir.z = 1 meet it at t =
    // 1000. A negative t lies behind the ray's start.
    const float t = -origin.z / dir.z;
    if (t < 0) return std::nullopt;
    const Vec3 p = origin + dir * t;
    return Vec2(p);
}

}  // namespace engine::gui
