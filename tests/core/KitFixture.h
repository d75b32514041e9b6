#pragma once
// The screen kit's tests: a test's scene world with a 1280x720 canvas, and the pointer fed in as the
// player's device would.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "SceneWorld.h"
#include "TempDir.h"
#include "core/store/PlayerPrefsX.h"
#include "core/store/SaveFile.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/Layout.h"
#include "engine/input/Input.h"
#include "engine/scene/Object.h"

/// Counts the calls by name it gets.
class Counter : public engine::Behaviour {
public:
    int back = 0, race = 0;
    void CallMainMenu() { ++back; }
    void StartRace() { ++race; }
    const engine::CallTable& Calls() const override {
        return engine::CallsOf<Counter>(
            {{"CallMainMenu", &Counter::CallMainMenu}, {"StartRace", &Counter::StartRace}});
    }
};

class KitTest : public ::testing::Test, protected SceneWorld {
protected:
    ~KitTest() override { engine.Shutdown(); }  // while the store's folder is there

    /// A save store of its own, empty, over a file in a fresh folder.
    void FreshStore() {
        storeFolder.emplace("kit");
        PlayerPrefsX::UseBackEnd(std::make_unique<PCMacStrategy>((*storeFolder / "database.json").string()));
        ASSERT_TRUE(PlayerPrefsX::IsInitialized());
    }

    /// Frames until `seconds` of real time have passed.
    void Run(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }

    void Pointer(engine::InputEvent::Kind kind, engine::Vec2 at) {
        engine::InputEvent e;
        e.kind = kind;
        e.position = at;
        engine::Input::Feed(e);
        Frames(1);
    }
    void Press(engine::Vec2 at) { Pointer(engine::InputEvent::Kind::PointerDown, at); }
    void MoveTo(engine::Vec2 at) { Pointer(engine::InputEvent::Kind::PointerMove, at); }
    void Release(engine::Vec2 at) { Pointer(engine::InputEvent::Kind::PointerUp, at); }
    void Tap(engine::Vec2 at) {
        Press(at);
        Release(at);
    }

    /// An element of the canvas at a pixel rectangle, origin bottom left.
    engine::Object& Box(std::string_view name, engine::Rect r, engine::Object* parent = nullptr) {
        engine::Object& o = engine::Object::Create(name, parent ? parent : &canvas.Object());
        o.AddComponent<engine::gui::Layout>()
            .Anchor({0, 0})
            .Pivot({0, 0})
            .Offset(engine::gui::Px(r.x), engine::gui::Px(r.y))
            .Sized(engine::gui::Px(r.w), engine::gui::Px(r.h));
        return o;
    }

    std::optional<TempDir> storeFolder;  ///< Made by FreshStore.
    engine::gui::Canvas& canvas = engine::gui::Canvas::Create("Canvas");
    Counter& counter = engine::Object::Create("Counter").AddComponent<Counter>();
};
