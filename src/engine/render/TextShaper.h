#pragma once
// Text shaping with HarfBuzz over a FreeType face: which glyphs a run of text takes and where each
// goes, kerned, with accents placed on their letters and letters joined as the script and the font
// ask. HarfBuzz stays inside this file's source; the font sees only glyph indices and em offsets.

#include <cstdint>
#include <span>
#include <vector>

struct FT_FaceRec_;
struct hb_font_t;
struct hb_buffer_t;

namespace engine {

struct ShapedGlyph {
    unsigned index = 0;    ///< The font's glyph; 0: the font lacks the character.
    uint32_t cluster = 0;  ///< The first code point it draws, as an index into the text shaped.
    float advance = 0;     ///< Em; 0 for an accent drawn over the letter before it.
    float offsetX = 0;     ///< Em, from the pen.
    float offsetY = 0;     ///< Em, up from the baseline.
};

class TextShaper {
public:
    /// Shapes with the face's own tables; with no face every character comes out missing.
    explicit TextShaper(FT_FaceRec_* face);
    ~TextShaper();
    TextShaper(const TextShaper&) = delete;
    TextShaper& operator=(const TextShaper&) = delete;

    /// The glyphs of one line of text in the order they are drawn, valid until the next call.
    /// Without `kern` pairs keep their plain advances (tabular figures stay on their grid).
    const std::vector<ShapedGlyph>& Shape(std::span<const char32_t> text, bool kern);

private:
    hb_font_t* font_ = nullptr;
    hb_buffer_t* buffer_ = nullptr;
    float unitsPerEm_ = 1000;
    std::vector<ShapedGlyph> glyphs_;
};

}  // namespace engine
