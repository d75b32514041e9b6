/*
 * Answers what can be seen and touched across the canvases, from the elements that each canvas
 * lists. The two listing functions lay everything out first, while TopmostAt and ElementContains
 * use the rectangles of the last layout. Elements refer to objects that may have gone since, so
 * Live has to pass before an element's object or layout is used. Canvases and elements come in
 * draw order, so the hit test walks both backwards.
 */
#include "engine/gui/OnScreen.h"

#include "engine/gui/Canvas.h"
#include "engine/gui/Control.h"
#include "engine/gui/Graphic.h"
#include "engine/gui/Label.h"
#include "engine/gui/Layout.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"

namespace engine::gui {
namespace {

bool Live(const Element& e) {
    const engine::Object* o = e.object.Get();
    if (!o || o->Dying() || !o->ActiveInHierarchy() || !e.layout) return false;
    // Where there is a control, its state alone decides: a disabled one is not live even if its
    // graphic is still enabled.
    if (const Control* c = e.control.Get()) return c->IsActiveAndEnabled();
    const Graphic* g = e.graphic.Get();
    return g && g->IsActiveAndEnabled();
}

bool IsSelfOrAbove(const engine::Object& above, const engine::Object* o) {
    for (; o; o = o->Parent()) {
        if (o == &above) return true;
    }
    return false;
}

// The element's screen rectangle, cut by its clip.
Rect Shown(const Canvas& canvas, const Element& e) {
    Rect r = canvas.ToScreen(*e.object, e.layout->LocalRect());
    if (e.clip) r = Intersect(r, *e.clip);
    return r;
}

bool OnScreen(Rect r) {
    const Vec2 screen = Camera::ScreenSize();
    const Rect cut = Intersect(r, {0, 0, screen.x, screen.y});
    return cut.w > 0 && cut.h > 0;
}

}  // namespace

void LayOutAll() {
    for (Canvas* c : Canvas::All()) c->LayOut();
}

bool ElementContains(const Canvas& canvas, const Element& e, Vec2 screen) {
    // The clip is tested against the bare screen point, so hit padding cannot reach past the edge
    // of a scroll area.
    if (e.clip && !e.clip->Contains(screen)) return false;
    const auto local = canvas.ToLocal(*e.object, screen);
    if (!local) return false;
    Rect r = e.layout->LocalRect();
    // A negative inset grows the rectangle: padding of 10 pixels makes a control 40 high take
    // presses over 60.
    if (const Control* c = e.control.Get()) r = Inset(r, -c->hitPadding.Resolve(Camera::ScreenSize().y));
    return r.Contains(*local);
}

engine::Object* TopmostAt(Vec2 screen) {
    const std::vector<Canvas*> canvases = Canvas::All();
    for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
        const auto& elements = (*c)->Elements();
        for (auto e = elements.rbegin(); e != elements.rend(); ++e) {
            if (e->blocks && Live(*e) && ElementContains(**c, *e, screen)) return e->object.Get();
        }
    }
    return nullptr;
}

Control* HandlerOf(engine::Object* hit) {
    for (engine::Object* o = hit; o; o = o->Parent()) {
        // Controls that are not interactable are passed over, so a press on one can reach an
        // interactable control further up. A null hit skips the loop and gives nullptr.
        for (Control* c : o->GetComponents<Control>()) {
            if (c->Interactable()) return c;
        }
    }
    return nullptr;
}

std::vector<std::string> MissingCalls(const engine::Object& root) {
    std::vector<std::string> out;
    for (const Control* c : root.GetComponentsInChildren<Control>(true)) {
        const std::string method = c->Method();
        if (method.empty()) continue;
        const Behaviour* target = c->MethodTarget().Get();
        if (!target) {
            out.push_back(c->Object().Path() + ": calls " + method + " on nothing");
        } else if (!target->Calls().Has(method)) {
            out.push_back(c->Object().Path() + ": calls " + method + ", which " + target->Object().Name() +
                          " lacks");
        }
    }
    return out;
}

std::vector<TextOnScreen> TextsOnScreen() {
    LayOutAll();
    std::vector<TextOnScreen> out;
    for (const Canvas* c : Canvas::All()) {
        for (const Element& e : c->Elements()) {
            // The cast gives null both for an element without a graphic and for a graphic that is
            // not a label.
            const auto* label = dynamic_cast<const Label*>(e.graphic.Get());
            if (!label || !Live(e) || label->Text().empty() || label->DrawnColor().a <= 0.01f) continue;
            const Rect r = Shown(*c, e);
            if (OnScreen(r)) out.push_back({label->Text(), r});
        }
    }
    return out;
}

std::vector<ControlOnScreen> ControlsOnScreen() {
    LayOutAll();
    std::vector<ControlOnScreen> out;
    for (const Canvas* c : Canvas::All()) {
        for (const Element& e : c->Elements()) {
            Control* control = e.control.Get();
            if (!control || !Live(e)) continue;
            const Rect r = Shown(*c, e);
            if (!OnScreen(r)) continue;
            ControlOnScreen info;
            info.label = control->Caption();
            info.method = control->Method();
            info.name = e.object->Name();
            info.rect = r;
            info.interactable = control->interactable;
            // A hit on the control's own object or on anything beneath it does not cover it, so a
            // button's icon or caption may take the pointer. If TopmostAt finds nothing there, the
            // control counts as covered. The centre is that of the clipped rectangle: a control
            // 100 high with its lower 60 clipped away is tested 20 below its top.
            info.covered = !IsSelfOrAbove(*e.object, TopmostAt(r.Center()));
            info.control = control;
            out.push_back(std::move(info));
        }
    }
    return out;
}

}  // namespace engine::gui
