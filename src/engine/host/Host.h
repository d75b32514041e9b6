#pragma once
// The engine with all its systems, on a window or off-screen: what a program runs.

#include <memory>
#include <optional>
#include <string>

#include "engine/host/Engine.h"
#include "engine/math/Math.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"

namespace engine {

class PhysicsSystem;
class AudioSystem;
class InputSystem;
class HttpClient;
class Window;
namespace gui {
class GuiSystem;
}
namespace sdk {
class LocalSdks;
}

struct HostSettings {
    bool headless = false;  ///< No window: draw off-screen, with no display needed.
    bool drawEveryFrame =
        true;  ///< Headless play that needs no pictures turns this off; Capture still draws.
    glm::ivec2 size{1280, 720};  ///< Window or frame size in pixels.
    bool fullscreen = false;
    std::string title;             ///< The window's caption.
    bool sound = true;             ///< False: the null sound device.
    std::unique_ptr<Clock> clock;  ///< Real time; the system clock when none.
    /// Run() waits out the rest of each frame; none: the display's refresh rate; 0: no cap.
    std::optional<float> maxFramesPerSecond;
    /// Draws into this instead of a window or an off-screen target of its own (headless is ignored).
    std::unique_ptr<GraphicsContext> context;
};

class Host {
public:
    /// Opens a window (or an off-screen target) and starts every system; nullptr with `error`
    /// naming the problem (no display, no OpenGL ES 3.0).
    static std::unique_ptr<Host> Create(HostSettings settings, std::string& error);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    Engine& GetEngine() { return *engine_; }
    RenderSystem& Render() { return *render_; }
    gui::GuiSystem& Gui() { return *gui_; }
    HttpClient& Http() { return *http_; }
    PhysicsSystem& Physics() { return *physics_; }
    AudioSystem& Audio() { return *audio_; }
    bool Headless() const { return headless_; }
    /// The frame's size in pixels.
    glm::ivec2 Size() const;

    /// One frame: window events (closing, pausing, low memory), the engine's frame, and showing it.
    void Frame();
    /// Frames until a quit is asked for (window closed or Engine::RequestQuit).
    void Run();
    /// Draws the current frame and returns it.
    Image Capture();

    /// Frames a second Run() keeps to; 0: as fast as the machine goes.
    float MaxFramesPerSecond() const { return maxFramesPerSecond_; }
    /// 0 lifts the cap (a benchmark's drawn figures); the game keeps the display's.
    void SetMaxFramesPerSecond(float framesPerSecond) { maxFramesPerSecond_ = framesPerSecond; }
    /// The cap asked for, or the display's refresh rate when none is; 60 when the display says 0.
    static float FrameCap(std::optional<float> asked, int refreshRate);

private:
    Host() = default;
    void PumpEvents();

    bool headless_ = false;
    bool paused_ = false;            ///< The pause event was sent and no resume since.
    float maxFramesPerSecond_ = 60;  ///< Frames a second; 0: no cap.
    std::unique_ptr<GraphicsContext> context_;
    Window* window_ = nullptr;  ///< The context, when it is a window.
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<sdk::LocalSdks> sdks_;
    std::unique_ptr<InputSystem> input_;
    std::unique_ptr<HttpClient> http_;
    std::unique_ptr<PhysicsSystem> physics_;
    std::unique_ptr<gui::GuiSystem> gui_;
    std::unique_ptr<RenderSystem> render_;
    std::unique_ptr<AudioSystem> audio_;
};

}  // namespace engine
