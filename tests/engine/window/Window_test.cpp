/*
 * Runs the real window, renderer and host against the display named in the environment; three of
 * the tests skip when there is none, while the first removes it on purpose. The host tests feed
 * SDL's event queue or a virtual pad, then run whole frames, because the effects are looked for
 * after Host::Frame has taken the input in. Pixels are read both from the renderer's capture and
 * from the window's own framebuffer.
 */
#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "OtherWindow.h"
#include "engine/host/Host.h"
#include "engine/host/Log.h"
#include "engine/host/Window.h"
#include "engine/input/Input.h"
#include "engine/render/Shapes.h"

using namespace engine;
using namespace shapes;

namespace {

/// Sets or clears an environment variable for one scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied because setenv and unsetenv may invalidate the pointer from
        // getenv.
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    // Kept as a pointer, so the name must outlive the scope; the tests pass literals.
    const char* name_;
    // Tells a variable that was not set, to be unset again, from one set to no characters.
    std::optional<std::string> old_;
};

/// The game's host in a small silent window, on a clock the test moves.
std::unique_ptr<Host> SmallHost(std::string& error) {
    HostSettings settings;
    settings.size = {320, 180};
    settings.sound = false;
    settings.clock = std::make_unique<ManualClock>();
    return Host::Create(std::move(settings), error);
}

TEST(Window, WithoutADisplayThereIsNoWindowAndALogLine) {
    // The driver choice is cleared too, since SDL's dummy driver would give a window without any
    // display.
    ScopedEnv display("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr),
        driver("SDL_VIDEODRIVER", nullptr);
    // The count may already hold earlier errors, so the test compares with the value before.
    const int errors = Log::ErrorCount();
    EXPECT_EQ(Window::Create({.size = {320, 180}}), nullptr);
    EXPECT_EQ(Log::ErrorCount(), errors + 1);
}

TEST(Window, DrawsIntoAWindowAndFollowsItsSize) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        GTEST_SKIP() << "no display (run under Xvfb)";
    Engine engine{std::make_unique<ManualClock>()};
    std::unique_ptr<Window> window = Window::Create({.title = "render test", .size = {320, 180}});
    ASSERT_TRUE(window);
    EXPECT_EQ(window->Size(), glm::ivec2(320, 180));
    EXPECT_EQ(Camera::ScreenSize(), Vec2(320, 180));
    {
        // This block ends the renderer before the window it refers to and the engine are
        // destroyed.
        RenderSystem renderer(*window);
        Camera& camera = PlaceCamera({0, 0, -5}, {0, 0, 0});
        camera.clear = Camera::Clear::Color;
        camera.background = {0, 0, 0, 1};
        auto sprite = Material::MakeUnlit({1, 0.5f, 0, 1});
        Place("Panel", Panel(2, 2), sprite, {0, 0, 0});
        int events = 0;
        window->PollEvents([&](const void* e) { events += e != nullptr; });
        renderer.SetMultisampling(4);  // the samples resolve before the copy to the window
        renderer.Draw();
        const Image image = renderer.Capture();
        // The panel is centred on the origin that the camera looks at, so it covers the middle of
        // the 320 by 180 image. Green 0.5 should read 0.5 * 255 = 127.5, hence 128 with a small
        // tolerance; one sRGB step too many would land far from it.
        const glm::ivec4 center = PixelAt(image, 160, 90);
        EXPECT_EQ(center.r, 255);
        EXPECT_NEAR(center.g, 128, 2) << "a colour comes out as it went in";
        // The window's own framebuffer holds the frame encoded the same way.
        uint8_t shown[4] = {};
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glReadPixels(160, 90, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, shown);
        EXPECT_EQ(shown[0], 255);
        EXPECT_NEAR(shown[1], 128, 2);
        EXPECT_EQ(PixelAt(image, 2, 2).r, 0);
        EXPECT_FALSE(window->QuitRequested());
        engine.Shutdown();
    }
}

TEST(Window, MinimisingPausesAndTheSystemsWarningsReachTheBehaviours) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        GTEST_SKIP() << "no display (run under Xvfb)";
    struct Listener : Behaviour {
        std::vector<std::string> heard;
        void OnPause(bool paused) override { heard.push_back(paused ? "pause" : "resume"); }
        void OnLowMemory() override { heard.push_back("low memory"); }
    };
    std::string error;
    auto host = SmallHost(error);
    ASSERT_TRUE(host) << error;
    auto& listener = Object::Create("Listener").AddComponent<Listener>();
    // SDL_PushEvent copies the event, so the local one may go out of scope.
    const auto push = [](Uint32 type, Uint8 windowEvent = 0) {
        SDL_Event e{};
        e.type = type;
        e.window.event = windowEvent;
        SDL_PushEvent(&e);
    };
    host->Frame();
    push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED);
    host->Frame();
    // Minimised already, the game hears no second pause here. Restoring lifts one of the two
    // causes, and the resume comes only when the foreground event lifts the other.
    push(SDL_APP_WILLENTERBACKGROUND);
    push(SDL_APP_LOWMEMORY);
    host->Frame();
    push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED);
    host->Frame();
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"pause", "low memory"})) << "still in the background";
    push(SDL_APP_DIDENTERFOREGROUND);
    host->Frame();
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"pause", "low memory", "resume"}));
}

TEST(Window, AGamepadPluggedInWhileTheGameRunsWorksItsSticksAndButtons) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        GTEST_SKIP() << "no display (run under Xvfb)";
    std::string error;
    auto host = SmallHost(error);
    ASSERT_TRUE(host) << error;
    host->Frame();
    // SDL's own virtual device stands in for a pad on the desk: it reaches the game through the same
    // device and controller events as a real one.
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    SDL_Joystick* pad = SDL_JoystickOpen(device);
    ASSERT_NE(pad, nullptr) << SDL_GetError();
    host->Frame();
    // A second window takes the keyboard focus, as a chat beside the race would; the pad still drives.
    auto other = OtherWindow::OpenFocused();
    ASSERT_TRUE(other) << "no X display";
    // The loss of focus arrives as an event, so frames run until SDL reports none; the bound turns
    // an endless wait into the failure below.
    for (int frame = 0; SDL_GetKeyboardFocus() && frame < 10000; ++frame) host->Frame();
    ASSERT_EQ(SDL_GetKeyboardFocus(), nullptr) << "the game's window kept the focus";
    // SDL's vertical stick axis grows towards the player, so the lowest value, -32768, is full
    // forward and must come out as -1.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, -32768);  // pushed away from the player
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_START, 1);
    host->Frame();
    host->Frame();
    EXPECT_FLOAT_EQ(Input::Axis("Left Stick Vertical"), -1.0f) << "forward, as the Up key";
    EXPECT_TRUE(Input::ButtonHeld("Pause"));
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_START, 0);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, 0);
    host->Frame();
    host->Frame();
    EXPECT_FALSE(Input::ButtonHeld("Pause"));
    EXPECT_FLOAT_EQ(Input::Axis("Left Stick Vertical"), 0.0f);
    SDL_JoystickClose(pad);
    SDL_JoystickDetachVirtual(device);
}

}  // namespace
