#pragma once
// The GUI's place in the frame. After the late step it lays out every canvas, routes the pointers
// and touches to the controls, hands typed text and keys to the focused control, runs the
// immediate-mode GUI passes, and lays out again so the frame draws what the handlers left.
//
// Routing: a press goes to the topmost element under it across every canvas; the first interactable
// control on that element or above it takes the press, and holds that pointer until its release.
// An element that covers but has no control above it (a panel's background) swallows the press.
// Each finger presses once; the mouse counts only while no finger is down.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/gui/Control.h"
#include "engine/gui/Length.h"
#include "engine/host/Engine.h"
#include "engine/input/Input.h"

namespace engine {
class ImmediateGui;
}

namespace engine::gui {

/// One pointer in one frame.
struct PointerSample {
    int id = 0;             ///< Finger id, or kMousePointer.
    Vec2 position{0};       ///< Screen pixels, origin bottom left.
    bool down = false;      ///< Held at the end of the frame.
    bool pressed = false;   ///< Went down in this frame.
    bool released = false;  ///< Went up in this frame (after going down, when both).
};

/// What the GUI takes from one frame of input.
struct GuiInput {
    std::vector<PointerSample> pointers;
    float wheel = 0;                 ///< Wheel steps, away from the user positive.
    Vec2 wheelAt{0};                 ///< Where the pointer was for the wheel.
    std::string text;                ///< Typed, UTF-8.
    std::vector<Key> keys;           ///< Went down in this frame.
    std::vector<InputEvent> events;  ///< The frame's events, for the immediate GUI's input passes.

    /// This frame's state of the engine's input.
    static GuiInput FromInput();
};

class GuiSystem final : public System {
public:
    GuiSystem();
    ~GuiSystem() override;

    /// How far a press on a button in a scroll area moves before the scroll area takes it over.
    Length dragThreshold = Vh(1.5f);

    void Gui() override;
    /// Routes one frame of input: presses, drags, releases, wheel, text and keys.
    void Route(const GuiInput& input);
    /// The control a pointer holds, if any.
    Control* Held(int pointer) const;
    ImmediateGui& Immediate() { return *immediate_; }

private:
    struct Press {
        Ref<Control> control;
        Vec2 pressPosition{0};
        Vec2 last{0};
        bool handedOver = false;  ///< Already passed on to a scroll area.
    };
    void Down(const PointerSample& p);
    void Drag(const PointerSample& p);
    void Up(const PointerSample& p);
    void DropLostPresses();
    bool HeldByAnother(const Control& c, int pointer) const;

    std::map<int, Press> presses_;
    std::unique_ptr<ImmediateGui> immediate_;
};

}  // namespace engine::gui
