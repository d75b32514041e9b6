#pragma once
// A window of another program on the game's display, as a chat or a browser beside the game would be.
// Xlib stays inside its source file: its names (Window, None, Status) would clash with the engine's.

#include <memory>

class OtherWindow {
public:
    /// Opens a small window on $DISPLAY and waits until it has the keyboard focus; null without a display.
    static std::unique_ptr<OtherWindow> OpenFocused();
    ~OtherWindow();

private:
    struct Impl;
    explicit OtherWindow(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};
