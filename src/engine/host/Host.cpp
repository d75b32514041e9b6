/*
 * Builds the graphics context, the engine and its systems, runs them frame by frame, and takes
 * them down in a fixed order. Create picks the context first, since the frame cap, the camera's
 * screen size and the renderer depend on it. Run repeats Frame, which passes window events to the
 * engine before running its frame. Without a window of its own the host pumps no events, so a quit
 * has to come from Engine::RequestQuit.
 */
#include "engine/host/Host.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/AudioSystem.h"
#include "engine/gui/GuiSystem.h"
#include "engine/host/Log.h"
#include "engine/host/Window.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SdlInput.h"
#include "engine/net/HttpClient.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/sdk/Sdks.h"

namespace engine {

std::unique_ptr<Host> Host::Create(HostSettings settings, std::string& error) {
    std::unique_ptr<Host> host(new Host());
    host->headless_ = settings.headless;
    // A context handed in wins over both other choices; window_ then stays null, even if that
    // context is a window.
    if (settings.context) {
        host->context_ = std::move(settings.context);
    } else if (settings.headless) {
        host->context_ = GraphicsContext::CreateHeadless(settings.size.x, settings.size.y);
        if (!host->context_) {
            error = "no off-screen OpenGL ES 3.0 context could be made";
            return nullptr;
        }
    } else {
        const char* x11 = std::getenv("DISPLAY");
        const char* wayland = std::getenv("WAYLAND_DISPLAY");
        // An empty variable counts as unset. Either display is enough to go on.
        if ((!x11 || !*x11) && (!wayland || !*wayland)) {
            error = "no display: the game needs a window (DISPLAY and WAYLAND_DISPLAY are not set)";
            return nullptr;
        }
        auto window = Window::Create(
            {.title = settings.title, .size = settings.size, .fullscreen = settings.fullscreen}, error);
        if (!window) return nullptr;
        // Taken before the move: context_ owns the window, and window_ is a plain second pointer
        // to it.
        host->window_ = window.get();
        host->context_ = std::move(window);
    }
    const int refreshRate = host->context_->RefreshRate();
    host->maxFramesPerSecond_ = FrameCap(settings.maxFramesPerSecond, refreshRate);
    if (host->window_)
        Log::Info("window: {} frames a second at most, display at {} Hz", host->maxFramesPerSecond_,
                  refreshRate);
    const glm::ivec2 size = host->context_->Size();
    Camera::SetScreenSize(Vec2(size));

    // Systems run in the order added: answers from outside first, then input, then transfers.
    host->engine_ = std::make_unique<Engine>(std::move(settings.clock));
    host->sdks_ = std::make_unique<sdk::LocalSdks>();
    host->input_ = std::make_unique<InputSystem>();
    host->http_ = std::make_unique<HttpClient>();
    host->physics_ = std::make_unique<PhysicsSystem>();
    host->gui_ = std::make_unique<gui::GuiSystem>();
    // The renderer is built on a reference to the context, so the context has to outlive it.
    host->render_ = std::make_unique<RenderSystem>(*host->context_);
    host->render_->SetDrawing(settings.drawEveryFrame);
    host->audio_ = std::make_unique<AudioSystem>(settings.sound ? AudioOutput::Default : AudioOutput::Null);
    Engine& e = *host->engine_;
    e.AddSystem(host->sdks_->dispatcher);
    e.AddSystem(*host->input_);
    e.AddSystem(*host->http_);
    e.AddSystem(*host->physics_);
    e.AddSystem(*host->gui_);
    e.AddSystem(*host->render_);
    e.AddSystem(*host->audio_);
    Log::Info("drawing with {}", host->context_->RendererName());
    return host;
}

Host::~Host() {
    // The world goes first, while the systems its components talk to still stand.
    if (engine_) engine_->Shutdown();
    audio_.reset();
    render_.reset();
    gui_.reset();
    physics_.reset();
    http_.reset();
    input_.reset();
    sdks_.reset();
    // The engine still holds pointers to the systems freed above, but its Shutdown has already
    // run, so its destructor does not call them.
    engine_.reset();
    // Done while the window still stands; context_ owns it and goes last.
    if (window_) CloseSdlControllers();
    context_.reset();
}

glm::ivec2 Host::Size() const {
    return context_->Size();
}

void Host::PumpEvents() {
    if (!window_) return;
    window_->PollEvents(
        [this](const void* event) { FeedSdlEvent(event, static_cast<float>(window_->Size().y)); });
    if (window_->QuitRequested()) engine_->RequestQuit();
    // Only a change is passed on: a window hidden for 100 frames sends one pause, and one resume
    // when it shows again.
    if (window_->Hidden() != paused_) {
        paused_ = !paused_;
        engine_->SetPaused(paused_);
    }
    if (window_->TakeLowMemory()) engine_->LowMemory();
}

void Host::Frame() {
    PumpEvents();
    context_->MakeCurrent();
    engine_->RunFrame();  // the renderer presents what it drew
}

void Host::Run() {
    using Clock = std::chrono::steady_clock;
    // Tested between frames, so the frame in which the quit arrives still runs to its end.
    while (!engine_->QuitRequested()) {
        const auto start = Clock::now();
        Frame();
        if (maxFramesPerSecond_ > 0) {
            const auto budget = std::chrono::duration<double>(1.0 / maxFramesPerSecond_);
            const auto spent = Clock::now() - start;
            // At a cap of 60 the budget is about 16.7 ms, so a 10 ms frame sleeps about 6.7 ms. A
            // frame over budget is followed at once by the next, and the lost time is not made up.
            if (spent < budget) std::this_thread::sleep_for(budget - spent);
        }
    }
}

float Host::FrameCap(std::optional<float> asked, int refreshRate) {
    // An explicit 0 stays 0, meaning no cap, and a negative number becomes 0 as well. With nothing
    // asked, a 144 Hz display gives 144.
    if (asked) return std::max(*asked, 0.0f);
    // Some drivers do not know the rate (0); 60 is the commonest screen's.
    return refreshRate > 0 ? static_cast<float>(refreshRate) : 60.0f;
}

Image Host::Capture() {
    // Capture may be called outside Frame, so it makes the context current itself.
    context_->MakeCurrent();
    return render_->Capture();
}

}  // namespace engine
