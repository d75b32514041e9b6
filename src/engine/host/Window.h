#pragma once
// A desktop window with an OpenGL ES 3.0 context. The renderer draws into it like any other
// graphics context; events go through PollEvents to whoever translates them (the input module).

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/RenderSystem.h"

namespace engine {

struct WindowSettings {
    std::string title;           ///< The window's caption.
    glm::ivec2 size{1280, 720};  ///< Screen points; the drawable may hold more pixels (high DPI).
    bool fullscreen = false;     ///< Fullscreen at the desktop's resolution.
    bool resizable = true;
    bool vsync = false;  ///< Off by default: the frame rate is the game's to cap.
};

class Window final : public GraphicsContext {
public:
    /// Opens a window; nullptr with a log line when there is no display or no GL ES 3.0.
    static std::unique_ptr<Window> Create(const WindowSettings& settings = {});
    /// As Create, with the reason for a failure in `error` instead of the log.
    static std::unique_ptr<Window> Create(const WindowSettings& settings, std::string& error);
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Drawable size in pixels.
    glm::ivec2 Size() const override;
    void MakeCurrent() override;
    void Present() override;
    bool HardwareAccelerated() const override;
    std::string RendererName() const override;
    int RefreshRate() const override;

    /// Window size in screen points, the unit of SDL's pointer coordinates.
    glm::ivec2 PointSize() const;
    /// Handles window events (close, resize) and hands every event, as an SDL_Event*, to `onEvent`.
    void PollEvents(const std::function<void(const void* sdlEvent)>& onEvent);
    /// The user asked to close the window.
    bool QuitRequested() const;
    /// Minimised, or the app is in the background: the game stands paused.
    bool Hidden() const;
    /// True once for each time the system warned of low memory.
    bool TakeLowMemory();
    void SetTitle(std::string_view title);
    void SetFullscreen(bool fullscreen);
    void SetVsync(bool vsync);

    struct Impl;

private:
    explicit Window(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
