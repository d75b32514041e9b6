/*
 * Opens an SDL window with an OpenGL ES 3.0 context and keeps both in Impl until the destructor
 * takes them down. Create brings up video, window, context and gamepads in that order, since each
 * step needs the ones before it, and gives up unless the first three succeed. After that
 * PollEvents turns SDL's events into flags that QuitRequested, Hidden and TakeLowMemory report.
 * The drawable size is cached and passed on to Camera each time it is read.
 */
#include "engine/host/Window.h"

#include <SDL2/SDL.h>

#include <utility>

#include "engine/host/DisplayLoss.h"
#include "engine/host/Log.h"
#include "engine/input/SdlInput.h"
#include "engine/render/Camera.h"
#include "engine/render/GlInfo.h"

namespace engine {

struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    glm::ivec2 drawable{0};
    std::string renderer;
    bool quit = false;
    bool gamepads = false;  ///< Whether SDL's game-controller part started with the window.
    bool minimised = false;
    bool background = false;
    bool lowMemory = false;

    // Reads pixels, not screen points, and hands them to Camera in the same step, so that Size()
    // and the camera agree. It has to run after whatever may change the size: creation, a size
    // event, a fullscreen switch.
    void ReadDrawableSize() {
        SDL_GL_GetDrawableSize(window, &drawable.x, &drawable.y);
        Camera::SetScreenSize(Vec2(drawable));
    }
};

std::unique_ptr<Window> Window::Create(const WindowSettings& settings) {
    std::string error;
    auto window = Create(settings, error);
    if (!window) Log::Error("window: {}", error);
    return window;
}

// Each failure path undoes just what was started before it, newest first, and leaves the reason in
// `error`. On success `error` is left untouched.
std::unique_ptr<Window> Window::Create(const WindowSettings& settings, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = fmt::format("no display to open a window on ({})", SDL_GetError());
        return nullptr;
    }
    // With no display SDL falls back to drivers that draw nowhere; unless asked for, that is no window.
    const char* driver = SDL_GetCurrentVideoDriver();
    // SDL gives null when no video driver is active, and a string_view must not be built from
    // null.
    const std::string_view name = driver ? driver : "";
    if ((name == "offscreen" || name == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        error = fmt::format("no display to open a window on (only SDL's {} driver)", name);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    if (name == "x11") WatchX11Display();
    // SDL picks the window's pixel format and the context's version from these attributes, so they
    // have to be set before SDL_CreateWindow and SDL_GL_CreateContext.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The renderer draws into its own sRGB (and, on hardware, multisampled) target and copies the
    // result here, so the window needs neither depth nor samples.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    auto impl = std::make_unique<Impl>();
    impl->window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    settings.size.x, settings.size.y, flags);
    if (!impl->window) {
        // SDL_GetError is read before the cleanup, as later SDL calls may replace its text.
        error =
            fmt::format("cannot open a {}x{} window ({})", settings.size.x, settings.size.y, SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    impl->context = SDL_GL_CreateContext(impl->window);
    if (!impl->context) {
        error = fmt::format("no OpenGL ES 3.0 context ({})", SDL_GetError());
        SDL_DestroyWindow(impl->window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // The swap interval belongs to the current context, so the context is made current first.
    SDL_GL_MakeCurrent(impl->window, impl->context);
    SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0);
    // Gamepads arrive as events of the window's loop; without them the game still plays by touch,
    // mouse and keys. The pad in the player's hands drives on while another window has the focus
    // (a chat, a map on a second screen): a race pauses only when minimised, never on a lost focus.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    // A failure here is not fatal. The result is remembered so that the destructor shuts down the
    // controller part only if it started.
    impl->gamepads = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!impl->gamepads) Log::Warning("window: no gamepads ({})", SDL_GetError());
    impl->renderer = GlRendererName();
    impl->ReadDrawableSize();
    Log::Info("window: {} at {}x{} pixels", impl->renderer, impl->drawable.x, impl->drawable.y);
    // The constructor is private, which std::make_unique cannot reach, hence the plain new.
    return std::unique_ptr<Window>(new Window(std::move(impl)));
}

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

// Takes things down in reverse: controllers are closed while their subsystem still runs, the
// context goes before its window, and video goes last.
Window::~Window() {
    if (impl_->gamepads) {
        CloseSdlControllers();
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    SDL_GL_DeleteContext(impl_->context);
    SDL_DestroyWindow(impl_->window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 Window::Size() const {
    return impl_->drawable;
}
void Window::MakeCurrent() {
    SDL_GL_MakeCurrent(impl_->window, impl_->context);
}
void Window::Present() {
    SDL_GL_SwapWindow(impl_->window);
}
bool Window::HardwareAccelerated() const {
    return !IsSoftwareRenderer(impl_->renderer);
}
std::string Window::RendererName() const {
    return impl_->renderer;
}
int Window::RefreshRate() const {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(impl_->window);
    // Gives 0 when the display or its mode cannot be read, so callers must be ready for 0 before
    // dividing by the rate.
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
    return mode.refresh_rate;
}

glm::ivec2 Window::PointSize() const {
    glm::ivec2 size;
    SDL_GetWindowSize(impl_->window, &size.x, &size.y);
    return size;
}

// Drains SDL's queue completely. The window updates its own flags first, so `onEvent` already sees
// the new state when it asks. The pointer it receives is to a local that the next event
// overwrites; it must not be kept after the callback returns. An empty `onEvent` is allowed.
void Window::PollEvents(const std::function<void(const void* sdlEvent)>& onEvent) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) impl_->quit = true;
        if (event.type == SDL_APP_WILLENTERBACKGROUND) impl_->background = true;
        if (event.type == SDL_APP_DIDENTERFOREGROUND) impl_->background = false;
        if (event.type == SDL_APP_LOWMEMORY) impl_->lowMemory = true;
        if (event.type == SDL_WINDOWEVENT) {
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) impl_->quit = true;
            // SDL sends SIZE_CHANGED for resizes by the user and by the program alike, while
            // RESIZED covers only the former.
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) impl_->ReadDrawableSize();
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) impl_->minimised = true;
            if (event.window.event == SDL_WINDOWEVENT_RESTORED) impl_->minimised = false;
        }
        if (onEvent) onEvent(&event);
    }
}

bool Window::QuitRequested() const {
    return impl_->quit;
}
bool Window::Hidden() const {
    // Two separate flags, because either state can end while the other lasts: restoring the window
    // does not clear `background`.
    return impl_->minimised || impl_->background;
}
bool Window::TakeLowMemory() {
    // Reading clears the flag, so several warnings between two calls are reported as one.
    return std::exchange(impl_->lowMemory, false);
}
void Window::SetTitle(std::string_view title) {
    // A string_view need not end in a null character, which SDL requires, so the title is copied
    // into a string.
    SDL_SetWindowTitle(impl_->window, std::string(title).c_str());
}

void Window::SetFullscreen(bool fullscreen) {
    SDL_SetWindowFullscreen(impl_->window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // Reads the size at once, so that Size() need not wait for the size event to be polled.
    impl_->ReadDrawableSize();
}

void Window::SetVsync(bool vsync) {
    // SDL applies the interval to whichever context is current, which may not be this window's.
    MakeCurrent();
    SDL_GL_SetSwapInterval(vsync ? 1 : 0);
}

}  // namespace engine
