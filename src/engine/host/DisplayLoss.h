#pragma once
// What the game does when its display goes away under it (the X server ends, the connection
// breaks): the quit's saves are made, a line on standard error says why, and the process ends at
// once with kDisplayLostStatus. The world is not torn down: its frame may still be running, and
// nothing that drew on the display can be let go cleanly any more.

namespace engine {

/// The exit status of a process whose display went away.
constexpr int kDisplayLostStatus = 3;

/// Takes over the loss of an X display from Xlib, which would call exit() and run every static
/// destructor from inside the call that found the connection broken. Once per process. Xlib's
/// handler is the process's, not a connection's: the game opens one display, its window's.
void WatchX11Display();

}  // namespace engine
