#pragma once
// Text in a GUI rectangle: size, style, colour, alignment and wrapping. A text too long for its
// rectangle shrinks (down to minScale of its size) and then ends in "…", or just ends in "…".
//
//   auto& name = o.AddComponent<Label>();
//   name.SetText(player.name);
//   name.fontSize = Vh(4);
//   name.align = TextAlign::Left;

#include <memory>
#include <string>
#include <string_view>

#include "engine/gui/Graphic.h"
#include "engine/gui/Length.h"
#include "engine/render/Font.h"

namespace engine::gui {

class Label : public Graphic {
public:
    enum class VerticalAlign { Top, Middle, Bottom };
    enum class Fit {
        Overflow,  ///< Drawn whole, past its rectangle if need be.
        Ellipsis,  ///< Cut at a character and ended with "…".
        Shrink,    ///< Made smaller, down to minScale, then cut with "…" if still too long.
    };

    Label() { blocksPointer = false; }

    FontStyle style = FontStyle::Regular;  ///< Headings are BoldItalic.
    Length fontSize = Vh(4);               ///< Line height.
    TextAlign align = TextAlign::Center;
    VerticalAlign valign = VerticalAlign::Middle;  ///< Of the block of lines in the rectangle.
    bool wrap = false;                             ///< Breaks lines at the rectangle's width.
    Fit fit = Fit::Shrink;
    float minScale = 0.6f;        ///< Smallest share of fontSize that Shrink goes down to.
    bool tabularFigures = false;  ///< Digits of equal width, for times and counts.
    float lineSpacing = 1.15f;    ///< Between baselines, in line heights.

    void SetText(std::string_view text) { text_ = text; }
    /// The whole text, as set.
    const std::string& Text() const { return text_; }
    /// The text as drawn at the last layout: maybe cut, ending in "…".
    const std::string& ShownText() const { return shown_; }
    /// The line height drawn at the last layout, pixels: fontSize, or less when shrunk.
    float ShownSize() const { return shownSize_; }
    /// Size of the drawn text, pixels.
    Vec2 ShownExtent() const { return shownExtent_; }

    struct Fitted {
        std::string text;  ///< What fits, maybe ending in "…".
        float size = 0;    ///< Line height that fits.
        Vec2 extent{0};    ///< Its measured size.
    };
    /// Fits `text` into a box of `box` pixels the way `fit` asks. With `wrap` lines break at box.x.
    static Fitted FitText(const Font& font, std::string_view text, Vec2 box, TextLayout layout, Fit fit,
                          float minScale);

protected:
    void Rebuild(Mesh& mesh, Material& material, Rect local, float screenHeight) override;
    bool Changed(float screenHeight) const override;

private:
    struct Built {
        std::string text;
        FontStyle style = FontStyle::Regular;
        float size = 0;
        TextAlign align = TextAlign::Center;
        VerticalAlign valign = VerticalAlign::Middle;
        bool wrap = false;
        Fit fit = Fit::Shrink;
        float minScale = 0;
        bool tabular = false;
        float lineSpacing = 0;
        uint64_t atlasVersion = 0;
        bool operator==(const Built&) const = default;
    };
    Built Wanted(float screenHeight) const;
    Font* CurrentFont() const;

    std::string text_;
    std::string shown_;
    float shownSize_ = 0;
    Vec2 shownExtent_{0};
    Built built_;
    mutable std::shared_ptr<Font> font_;
    mutable FontStyle fontStyle_ = FontStyle::Regular;
};

}  // namespace engine::gui
