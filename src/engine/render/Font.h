#pragma once
// Fonts through FreeType: text shaped by HarfBuzz (kerning, accents placed on their letters, the
// joins of each script), glyphs rendered into an atlas on first use, and laid out into quads.
// Text is UTF-8; a glyph the font lacks draws as a box. Glyphs are distance fields, drawn sharp
// at any size by Shading::Text; quads carry their atlas position in texels, so text built before
// the atlas grew stays valid.

#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Math.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine {

enum class FontStyle { Regular, Bold, BoldItalic, Italic, Black, BlackItalic };

enum class TextAlign { Left, Center, Right };

struct TextLayout {
    float size = 32;  ///< Line height in pixels (or units): ascender to descender.
    /// Center and Right align each line within maxWidth when it is set, else within the widest line.
    TextAlign align = TextAlign::Left;
    float maxWidth = 0;           ///< Wrap at this width when more than 0.
    bool tabularFigures = false;  ///< Equal-width digits, for times and counts.
    float lineSpacing = 1.15f;    ///< Baseline to baseline, in line heights.
};

class Font {
public:
    /// The game's typeface (Inter) in a style; loaded once and shared.
    static std::shared_ptr<Font> Get(FontStyle style);

    /// Size of the laid-out text, in the units of layout.size: the widest line's advance, and one
    /// line height plus a line spacing for each further line (empty text is one empty line).
    Vec2 Measure(std::string_view utf8, const TextLayout& layout) const;
    /// Appends quads for the text to `mesh`: the first line's baseline-box top-left at (0, 0),
    /// growing down (-y); uvs into Atlas(). Returns the size as Measure does.
    Vec2 Build(std::string_view utf8, const TextLayout& layout, Mesh& mesh, Color color = {1, 1, 1, 1});
    /// The glyph atlas; it grows as new glyphs are used (its version changes).
    const TexturePtr& Atlas() const;
    /// Whether the font has a glyph for a code point (else it draws as a box).
    bool HasGlyph(char32_t codepoint) const;

    ~Font();
    struct Impl;

private:
    explicit Font(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
