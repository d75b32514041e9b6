#pragma once
// The immediate-mode GUI: each component's OnGui runs once per pass of a frame (a layout pass, a
// paint pass, then one pass for each input event of the frame). Drawing calls made in the paint
// pass are queued and drawn after the passes, over everything else on screen: a fade over the
// whole screen, a debug panel.
//
//   void OnGui(ImmediateGui& gui) override {
//       gui.DrawRect({0, 0, gui.ScreenSize().x, gui.ScreenSize().y}, Color{0, 0, 0, fade});
//       if (gui.Button(gui.FromTopLeft({10, 10, 160, 40}), "Reload")) Reload();
//   }
//
// Rectangles are pixels with the origin at the bottom left, as every screen coordinate in the
// engine; FromTopLeft converts one given from the top left.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "engine/render/Texture.h"
#include "engine/scene/Ref.h"

namespace engine {

class Object;

/// The layer and camera depth of the overlay that the immediate GUI draws into: over every canvas.
inline constexpr int kOverlayLayer = 6;
inline constexpr int kOverlayDepth = 10000;

class ImmediateGui {
public:
    enum class Pass { Layout, Paint, Input };

    /// A queued drawing: a textured quad, or a line of text when `text` is set.
    struct Quad {
        Rect rect;
        TexturePtr texture;
        Color color{1, 1, 1, 1};
        int depth = 0;
        std::string text;
        float textSize = 0;  ///< Line height, pixels.
    };

    ImmediateGui();
    ~ImmediateGui();
    ImmediateGui(const ImmediateGui&) = delete;
    ImmediateGui& operator=(const ImmediateGui&) = delete;

    Pass CurrentPass() const { return pass_; }
    /// The event of an input pass; nullptr in the layout and paint passes.
    const InputEvent* Event() const { return event_; }
    /// The screen in pixels.
    Vec2 ScreenSize() const;
    /// A rectangle given from the top left of the screen (y down), in the engine's bottom-left pixels.
    Rect FromTopLeft(Rect topLeft) const;

    /// Queues a texture (white when none) tinted by `tint`; lower depth draws in front. Only the
    /// paint pass queues, so OnGui code may call it in every pass.
    void DrawTexture(Rect rect, TexturePtr texture, Color tint = {1, 1, 1, 1}, int depth = 0);
    void DrawRect(Rect rect, Color color, int depth = 0) { DrawTexture(rect, nullptr, color, depth); }
    /// A line of text, left aligned and centred in height; `size` 0 takes 60% of the rectangle's height.
    void Label(Rect rect, std::string_view text, Color color = {1, 1, 1, 1}, float size = 0, int depth = 0);
    /// A button for debug panels: drawn in the paint pass; true in the input pass whose event
    /// releases the pointer over it after it was pressed there.
    bool Button(Rect rect, std::string_view text, int depth = 0);

    /// The frame's passes, run by the GUI system: every OnGui once per pass, then the overlay is drawn.
    void Run(const std::vector<InputEvent>& events);
    /// What the last paint pass queued, in the order given.
    const std::vector<Quad>& Queued() const { return queue_; }

private:
    void RunPass(Pass pass, const InputEvent* event);
    void Present();
    Object& Overlay();

    Pass pass_ = Pass::Layout;
    const InputEvent* event_ = nullptr;
    std::vector<Quad> queue_;
    int control_ = 0;     ///< Counts Button calls in a pass; the same button has the same number each pass.
    int pressedOn_ = -1;  ///< The button the pointer went down on.
    Ref<Object> overlay_;
    std::vector<Ref<Object>> pool_;
};

}  // namespace engine
