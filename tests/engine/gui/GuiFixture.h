#pragma once
// A canvas on a 1280x720 screen, with functions that place elements by pixel rectangles and send
// pointers through the GUI system's routing.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/gui/Button.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/GuiSystem.h"
#include "engine/gui/Layout.h"
#include "engine/gui/OnScreen.h"
#include "engine/gui/Sprite.h"
#include "engine/host/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace gui = engine::gui;

/// Counts the calls by name it gets.
class Listener : public engine::Behaviour {
public:
    int played = 0;
    int quit = 0;
    void Play() { ++played; }
    void Quit() { ++quit; }
    const engine::CallTable& Calls() const override {
        return engine::CallsOf<Listener>({{"Play", &Listener::Play}, {"Quit", &Listener::Quit}});
    }
};

class GuiTest : public ::testing::Test {
protected:
    GuiTest() { engine::Camera::SetScreenSize({1280, 720}); }

    engine::Engine engine{std::make_unique<engine::ManualClock>()};
    gui::GuiSystem system;
    gui::Canvas& canvas = gui::Canvas::Create("Canvas");
    Listener& listener = engine::Object::Create("Listener").AddComponent<Listener>();

    /// An object under `parent` (the canvas when none) laid out at a pixel rectangle of its parent.
    engine::Object& Box(std::string_view name, engine::Rect r, engine::Object* parent = nullptr) {
        engine::Object& o = engine::Object::Create(name, parent ? parent : &canvas.Object());
        o.AddComponent<gui::Layout>()
            .Anchor({0, 0})
            .Pivot({0, 0})
            .Offset(gui::Px(r.x), gui::Px(r.y))
            .Sized(gui::Px(r.w), gui::Px(r.h));
        return o;
    }
    gui::Button& MakeButton(std::string_view name, engine::Rect r, engine::Object* parent = nullptr) {
        engine::Object& o = Box(name, r, parent);
        o.AddComponent<gui::Sprite>();
        return o.AddComponent<gui::Button>();
    }

    /// One frame of routing for one pointer, as the GUI system does it in a frame.
    void Send(gui::PointerSample p) {
        gui::GuiInput in;
        in.pointers.push_back(p);
        Route(in);
    }
    void Route(const gui::GuiInput& in) {
        gui::LayOutAll();
        system.Route(in);
        engine::World::Current().DrainCalls();
    }
    void Press(engine::Vec2 at, int id = gui::kMousePointer) { Send({id, at, true, true, false}); }
    void MoveTo(engine::Vec2 at, int id = gui::kMousePointer) { Send({id, at, true, false, false}); }
    void Release(engine::Vec2 at, int id = gui::kMousePointer) { Send({id, at, false, false, true}); }
    void Tap(engine::Vec2 at, int id = gui::kMousePointer) {
        Press(at, id);
        Release(at, id);
    }
};
