/*
 * Holds an X connection separate from the game's, so that its window takes the keyboard focus as
 * another client's would. The connection lives in Impl and is closed with the object.
 */
#include "OtherWindow.h"

#include <X11/Xlib.h>

struct OtherWindow::Impl {
    Display* display = nullptr;
    ::Window window = 0;
};

namespace {

/// Waits for the server's event of that type on the window.
void WaitFor(Display* display, int type) {
    // Events of other types are read and dropped.
    XEvent event;
    do XNextEvent(display, &event);
    while (event.type != type);
}

}  // namespace

std::unique_ptr<OtherWindow> OtherWindow::OpenFocused() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return nullptr;
    auto impl = std::make_unique<Impl>();
    impl->display = display;
    impl->window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 64, 64, 0, 0, 0);
    // Selected before mapping: a MapNotify sent earlier would not be delivered and the wait would
    // never end.
    XSelectInput(display, impl->window, StructureNotifyMask | FocusChangeMask);
    XMapWindow(display, impl->window);
    WaitFor(display, MapNotify);  // the focus goes only to a window that is shown
    XSetInputFocus(display, impl->window, RevertToPointerRoot, CurrentTime);
    WaitFor(display, FocusIn);
    return std::unique_ptr<OtherWindow>(new OtherWindow(std::move(impl)));
}

OtherWindow::OtherWindow(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

OtherWindow::~OtherWindow() {
    XDestroyWindow(impl_->display, impl_->window);
    XCloseDisplay(impl_->display);
}
