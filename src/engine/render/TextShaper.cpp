/*
 * Shapes runs of code points into glyphs with HarfBuzz, using one font and one buffer that live as
 * long as the shaper. Shape refills and returns the same member vector, so a caller must be done
 * with one result before asking for the next.
 */
#include "engine/render/TextShaper.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

namespace engine {

TextShaper::TextShaper(FT_FaceRec_* face) : buffer_(hb_buffer_create()) {
    if (!face) return;
    // HarfBuzz reads the tables through FreeType and keeps the face referenced while it lives.
    hb_face_t* tables = hb_ft_face_create_referenced(face);
    font_ = hb_font_create(tables);
    // The font holds its own reference to the tables, so this one can go.
    hb_face_destroy(tables);
    unitsPerEm_ = static_cast<float>(face->units_per_EM);
    // Positions in font units: the font scales them to each size itself.
    hb_font_set_scale(font_, face->units_per_EM, face->units_per_EM);
}

TextShaper::~TextShaper() {
    hb_buffer_destroy(buffer_);
    if (font_) hb_font_destroy(font_);
}

const std::vector<ShapedGlyph>& TextShaper::Shape(std::span<const char32_t> text, bool kern) {
    glyphs_.clear();
    if (!font_) {
        // Without a face, each character still yields an entry that points back to it, the rest
        // left at defaults.
        for (uint32_t i = 0; i < text.size(); ++i) glyphs_.push_back({.cluster = i});
        return glyphs_;
    }
    static_assert(sizeof(char32_t) == sizeof(hb_codepoint_t));
    hb_buffer_clear_contents(buffer_);
    hb_buffer_add_codepoints(buffer_, reinterpret_cast<const hb_codepoint_t*>(text.data()),
                             static_cast<int>(text.size()), 0, static_cast<int>(text.size()));
    // Shaping needs a direction and script, here taken from the text itself; right-to-left text
    // comes back in visual order, with clusters falling.
    hb_buffer_guess_segment_properties(buffer_);
    const hb_feature_t noKerning = {HB_TAG('k', 'e', 'r', 'n'), 0, HB_FEATURE_GLOBAL_START,
                                    HB_FEATURE_GLOBAL_END};
    // HarfBuzz kerns by default, so only turning it off takes a feature.
    hb_shape(font_, buffer_, kern ? nullptr : &noKerning, kern ? 0 : 1);

    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer_, &count);
    const hb_glyph_position_t* position = hb_buffer_get_glyph_positions(buffer_, &count);
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, `codepoint` holds a glyph index, not a character. Distances become ems:
        // 500 units of 1000 give 0.5.
        glyphs_.push_back({.index = info[i].codepoint,
                           .cluster = info[i].cluster,
                           .advance = static_cast<float>(position[i].x_advance) / unitsPerEm_,
                           .offsetX = static_cast<float>(position[i].x_offset) / unitsPerEm_,
                           .offsetY = static_cast<float>(position[i].y_offset) / unitsPerEm_});
    }
    return glyphs_;
}

}  // namespace engine
