/*
 * Fits a string into a rectangle and builds its glyph mesh there. Rebuild has FitText choose the
 * size and the characters to show, lets the font build them, then shifts the vertices to suit the
 * alignment. It ends by storing in built_ a snapshot of the inputs, and Changed compares that with
 * a fresh one to tell whether the mesh is out of date. The snapshot holds the atlas version too,
 * so a change to the glyph atlas also calls for a rebuild.
 */
#include "engine/gui/Label.h"

#include <algorithm>
#include <vector>

namespace engine::gui {
namespace {

constexpr std::string_view kEllipsis = "\xE2\x80\xA6";  // "…"
constexpr float kSlack = 0.5f;                          // pixels of rounding a fit forgives

bool Fits(Vec2 extent, Vec2 box, bool checkHeight) {
    return extent.x <= box.x + kSlack && (!checkHeight || extent.y <= box.y + kSlack);
}

// The text's first `count` characters, trailing spaces dropped, then "…".
std::string Cut(std::string_view text, const std::vector<size_t>& starts, size_t count) {
    // `starts` holds byte offsets, so the cut falls between characters: for "aéb" they are 0, 1
    // and 3, and a count of 2 keeps the first 3 bytes.
    std::string s(text.substr(0, count < starts.size() ? starts[count] : text.size()));
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s.append(kEllipsis);
}

}  // namespace

Label::Fitted Label::FitText(const Font& font, std::string_view text, Vec2 box, TextLayout layout, Fit fit,
                             float minScale) {
    if (layout.maxWidth > 0) layout.maxWidth = box.x;
    // Height counts where wrapping or shrinking can bring it down. Cutting an unwrapped line makes
    // it narrower but no lower, so a height test there could throw away text for nothing.
    const bool checkHeight = layout.maxWidth > 0 || fit == Fit::Shrink;
    const float base = layout.size;
    Vec2 extent = font.Measure(text, layout);
    if (fit == Fit::Overflow || Fits(extent, box, checkHeight)) return {std::string(text), base, extent};

    if (fit == Fit::Shrink) {
        // The width grows with the size: start from the proportional guess, step down until it fits.
        const float smallest = base * std::clamp(minScale, 0.0f, 1.0f);
        // Text 200 wide in a box of 150 gives 0.75, so a base size of 40 starts at 30; with
        // minScale 0.6 it may go down to 24.
        float ratio = extent.x > 0 ? box.x / extent.x : 1;
        if (checkHeight && extent.y > 0) ratio = std::min(ratio, box.y / extent.y);
        layout.size = std::clamp(base * ratio, smallest, base);
        for (int i = 0; i < 16; ++i) {
            extent = font.Measure(text, layout);
            if (Fits(extent, box, checkHeight) || layout.size <= smallest) break;
            layout.size = std::max(smallest, layout.size * 0.96f);
        }
        // If the text still does not fit, the cut below works at the reduced size, not at the base
        // size.
        if (Fits(extent, box, checkHeight)) return {std::string(text), layout.size, extent};
    }

    // The longest start of the text that fits with "…" after it, found by halving.
    std::vector<size_t> starts;
    for (size_t i = 0; i < text.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character and so start none.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
    }
    size_t lo = 0, hi = starts.size();
    while (lo < hi) {
        // Counts above hi are known not to fit. Rounding up keeps the loop moving: with lo 3 and
        // hi 4 it tries 4, where rounding down would try 3 for ever. If no character fits, lo
        // stays 0 and "…" stands alone, even in a box too narrow for it.
        const size_t mid = (lo + hi + 1) / 2;
        if (Fits(font.Measure(Cut(text, starts, mid), layout), box, checkHeight)) {
            lo = mid;
        } else {
            hi = mid - 1;
        }
    }
    std::string cut = Cut(text, starts, lo);
    const Vec2 cutExtent = font.Measure(cut, layout);
    return {std::move(cut), layout.size, cutExtent};
}

Font* Label::CurrentFont() const {
    if (!font_ || fontStyle_ != style) {
        font_ = Font::Get(style);
        fontStyle_ = style;
    }
    return font_.get();
}

Label::Built Label::Wanted(float screenHeight) const {
    Font* font = CurrentFont();
    return {text_,
            style,
            fontSize.Resolve(screenHeight),
            align,
            valign,
            wrap,
            fit,
            minScale,
            tabularFigures,
            lineSpacing,
            font && font->Atlas() ? font->Atlas()->Version() : 0};
}

bool Label::Changed(float screenHeight) const {
    return !(Wanted(screenHeight) == built_);
}

void Label::Rebuild(Mesh& mesh, Material& material, Rect local, float screenHeight) {
    Font* font = CurrentFont();
    material.shading = Shading::Text;
    shown_ = text_;
    shownSize_ = fontSize.Resolve(screenHeight);
    shownExtent_ = Vec2(0);
    if (!font || text_.empty()) {
        // Recorded even though nothing was built, or Changed would keep asking for a rebuild of an
        // empty label.
        built_ = Wanted(screenHeight);
        return;
    }
    TextLayout layout{.size = shownSize_,
                      .align = TextAlign::Left,
                      .maxWidth = wrap ? local.w : 0,
                      .tabularFigures = tabularFigures,
                      .lineSpacing = lineSpacing};
    Fitted f = FitText(*font, text_, {local.w, local.h}, layout, fit, minScale);
    shown_ = std::move(f.text);
    shownSize_ = f.size;
    shownExtent_ = f.extent;

    // Wrapped lines are aligned by the font inside the width; a single line is placed here.
    layout.size = f.size;
    if (wrap) layout.align = align;
    font->Build(shown_, layout, mesh);
    float x = local.x;
    if (!wrap && align == TextAlign::Center) x += (local.w - f.extent.x) * 0.5f;
    if (!wrap && align == TextAlign::Right) x += local.w - f.extent.x;
    float top = local.y + local.h;  // the font builds downwards from the first line's top
    // A block 24 high in a rectangle 40 high starts 32 above its bottom edge and ends at 8. One
    // that is too tall sticks out equally above and below.
    if (valign == VerticalAlign::Middle) top = local.y + (local.h + f.extent.y) * 0.5f;
    if (valign == VerticalAlign::Bottom) top = local.y + f.extent.y;
    for (Vertex& v : mesh.vertices) v.position += Vec3(x, top, 0);
    material.texture = font->Atlas();
    // Building may have added glyphs to the atlas; note its version after.
    built_ = Wanted(screenHeight);
}

}  // namespace engine::gui
