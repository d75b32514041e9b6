#include "engine/host/DisplayLoss.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "engine/host/Engine.h"
#include "engine/host/Log.h"

// Last: Xlib's macros (None, Status, Bool) would clash with the engine's names.
#include <X11/Xlib.h>

namespace engine {
namespace {

// Xlib ends the process as soon as this returns, and no call on the display may be made again.
int DisplayLost(Display* /*display*/) {
    if (Engine::Exists()) Engine::Current().SaveForQuit();
    Log::Error(
        "window: the display went away (its X server closed the connection); "
        "the game has saved and ends");
    std::fflush(nullptr);
    std::_Exit(kDisplayLostStatus);
}

}  // namespace

void WatchX11Display() {
    static std::once_flag once;
    std::call_once(once, [] { XSetIOErrorHandler(DisplayLost); });
}

}  // namespace engine
