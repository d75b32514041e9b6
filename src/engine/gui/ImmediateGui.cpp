/*
 * Collects the drawing calls that components make during a frame, turns them into pooled meshes
 * under an overlay camera, and answers button presses. Run sends the same callbacks through the
 * layout, paint and input passes, and pass_ and event_ tell the drawing calls which one is
 * running. Painting fills queue_, which Present sorts and copies into scene objects. A press is
 * remembered in pressedOn_ by the button's call number, so it can last over several events and
 * frames.
 */
#include "engine/gui/ImmediateGui.h"

#include <algorithm>

#include "engine/gui/Graphic.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace engine {
namespace {
bool IsDown(const InputEvent& e) {
    return e.kind == InputEvent::Kind::PointerDown || e.kind == InputEvent::Kind::TouchDown;
}
bool IsUp(const InputEvent& e) {
    return e.kind == InputEvent::Kind::PointerUp || e.kind == InputEvent::Kind::TouchUp;
}
}  // namespace

ImmediateGui::ImmediateGui() = default;

ImmediateGui::~ImmediateGui() {
    if (Object* o = overlay_.Get()) Object::Destroy(*o);
}

Vec2 ImmediateGui::ScreenSize() const {
    return Camera::ScreenSize();
}

Rect ImmediateGui::FromTopLeft(Rect r) const {
    // On a screen 600 high, y 10 with height 40 becomes 600 - 10 - 40 = 550, the rectangle's lower
    // edge.
    return {r.x, ScreenSize().y - r.y - r.h, r.w, r.h};
}

void ImmediateGui::DrawTexture(Rect rect, TexturePtr texture, Color tint, int depth) {
    if (pass_ != Pass::Paint) return;
    queue_.push_back({rect, std::move(texture), tint, depth, {}, 0});
}

void ImmediateGui::Label(Rect rect, std::string_view text, Color color, float size, int depth) {
    // Empty text must stop here: Present tells text from textured quads by whether the string is
    // empty, and would draw this one as a filled rectangle.
    if (pass_ != Pass::Paint || text.empty()) return;
    queue_.push_back({rect, nullptr, color, depth, std::string(text), size > 0 ? size : rect.h * 0.6f});
}

bool ImmediateGui::Button(Rect rect, std::string_view text, int depth) {
    // Numbered before any return, so a pass that does nothing here still counts the button. Code
    // that calls a button in some passes but not in others shifts the numbers of those after it,
    // and a release may then miss the button that was pressed.
    const int id = control_++;
    if (pass_ == Pass::Paint) {
        DrawRect(rect, Color{0.1f, 0.12f, 0.2f, 0.85f}, depth);
        Label({rect.x + rect.h * 0.25f, rect.y, rect.w - rect.h * 0.5f, rect.h}, text, {1, 1, 1, 1}, 0,
              depth - 1);
        return false;
    }
    if (pass_ != Pass::Input || !event_) return false;
    if (IsDown(*event_) && rect.Contains(event_->position)) pressedOn_ = id;
    if (IsUp(*event_) && pressedOn_ == id) {
        pressedOn_ = -1;
        return rect.Contains(event_->position);
    }
    return false;
}

void ImmediateGui::RunPass(Pass pass, const InputEvent* event) {
    pass_ = pass;
    event_ = event;
    control_ = 0;
    World::Current().DispatchGui(*this);
}

void ImmediateGui::Run(const std::vector<InputEvent>& events) {
    queue_.clear();
    RunPass(Pass::Layout, nullptr);
    RunPass(Pass::Paint, nullptr);
    for (const InputEvent& e : events) {
        RunPass(Pass::Input, &e);
        if (IsUp(e)) pressedOn_ = -1;  // a release anywhere ends the press
    }
    // The event belongs to the caller's vector, so the pointer must not outlive this call.
    event_ = nullptr;
    pass_ = Pass::Layout;
    Present();
}

Object& ImmediateGui::Overlay() {
    if (Object* o = overlay_.Get()) return *o;
    Object& root = Object::Create("Immediate GUI");
    root.KeepAcrossScenes();
    root.SetLayer(kOverlayLayer);
    Object& eye = Object::Create("Immediate GUI Camera", &root);
    eye.SetLayer(kOverlayLayer);
    Camera& cam = eye.AddComponent<Camera>();
    cam.projection = Camera::Projection::Orthographic;
    cam.depth = kOverlayDepth;
    cam.cullingMask = 1u << kOverlayLayer;
    cam.clear = Camera::Clear::Nothing;
    // The eye sits at z -1000 and the quads at z 0, so they lie 1000 units away, between these two
    // planes.
    cam.nearClip = 1;
    cam.farClip = 2000;
    overlay_ = root;
    // Pooled quads hung under the earlier root; new ones must be made under this one.
    pool_.clear();
    return root;
}

void ImmediateGui::Present() {
    // Once the overlay exists, an empty queue still goes on, to switch off the quads shown last
    // frame.
    if (queue_.empty() && !overlay_) return;
    Object& root = Overlay();
    const Vec2 screen = ScreenSize();
    // Overlay creates the camera before any quad, which makes it child 0.
    Object& eye = root.Child(0);
    eye.GetComponent<Camera>()->orthoSize = screen.y * 0.5f;
    eye.SetLocalPosition({screen * 0.5f, -1000});

    // Lower depth in front: draw the highest depth first; equal depths keep the order given.
    std::vector<const Quad*> order;
    for (const Quad& q : queue_) order.push_back(&q);
    std::stable_sort(order.begin(), order.end(),
                     [](const Quad* a, const Quad* b) { return a->depth > b->depth; });

    std::erase_if(pool_, [](const Ref<Object>& o) { return !o; });
    while (pool_.size() < order.size()) {
        Object& item = Object::Create("Quad", &root);
        item.SetLayer(kOverlayLayer);
        auto& r = item.AddComponent<MeshRenderer>();
        r.mesh = std::make_shared<Mesh>();
        r.material = std::make_shared<Material>();
        pool_.emplace_back(item);
    }
    for (size_t i = 0; i < pool_.size(); ++i) {
        Object& item = *pool_[i];
        item.SetActive(i < order.size());
        if (i >= order.size()) continue;
        const Quad& q = *order[i];
        auto* r = item.GetComponent<MeshRenderer>();
        Material& m = *r->material;
        m.blend = Blend::Alpha;
        m.depthTest = m.depthWrite = m.fog = false;
        m.doubleSided = true;
        m.color = q.color;
        r->sortingOrder = static_cast<int>(i);
        Mesh& mesh = *r->mesh;
        mesh.vertices.clear();
        mesh.indices.clear();
        if (q.text.empty()) {
            m.shading = Shading::Sprite;
            m.texture = q.texture;
            gui::AppendQuad(mesh, q.rect, {0, 0, 1, 1});
        } else if (auto font = Font::Get(FontStyle::Regular)) {
            m.shading = Shading::Text;
            const TextLayout layout{.size = q.textSize};
            const Vec2 extent = font->Build(q.text, layout, mesh);
            const Vec3 at{q.rect.x, q.rect.y + (q.rect.h + extent.y) * 0.5f, 0};
            for (Vertex& v : mesh.vertices) v.position += at;
            m.texture = font->Atlas();
        }
        mesh.Changed();
    }
}

}  // namespace engine
