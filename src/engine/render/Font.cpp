#include "engine/render/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/host/Log.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/TextShaper.h"

namespace engine {
namespace {

/// Glyphs are drawn this many times finer than stored, for a precise distance field.
constexpr int kSupersample = 4;
constexpr float kMissingAdvance = 0.6f;  ///< Em; the box of a glyph the font lacks.
constexpr float kBoxStroke = 0.07f;      ///< Em.

/// FreeType's library, shared by the fonts made with it: the last font to go frees it, so fonts that
/// outlive the font table (held by objects destroyed at exit) still have it.
struct FreeTypeLibrary {
    FT_Library library = nullptr;
    FreeTypeLibrary() {
        if (FT_Init_FreeType(&library) != 0) library = nullptr;
    }
    ~FreeTypeLibrary() {
        if (library) FT_Done_FreeType(library);
    }
    FreeTypeLibrary(const FreeTypeLibrary&) = delete;
    FreeTypeLibrary& operator=(const FreeTypeLibrary&) = delete;
};

std::shared_ptr<FreeTypeLibrary> Library() {
    static const std::shared_ptr<FreeTypeLibrary> instance = std::make_shared<FreeTypeLibrary>();
    return instance;
}

const char* FileName(FontStyle style) {
    switch (style) {
        case FontStyle::Regular:
            return "Inter-Regular.otf";
        case FontStyle::Bold:
            return "Inter-Bold.otf";
        case FontStyle::BoldItalic:
            return "Inter-BoldItalic.otf";
        case FontStyle::Italic:
            return "Inter-Italic.otf";
        case FontStyle::Black:
            return "Inter-Black.otf";
        case FontStyle::BlackItalic:
            return "Inter-BlackItalic.otf";
    }
    return "Inter-Regular.otf";
}

/// The next code point of UTF-8 text; a malformed sequence reads as U+FFFD and skips one byte.
char32_t NextCodePoint(std::string_view s, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b0 = byte(i);
    int length = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xe ? 3 : (b0 >> 3) == 0x1e ? 4 : 0;
    if (length == 0 || i + length > s.size()) {
        ++i;
        return U'\uFFFD';
    }
    char32_t c = length == 1 ? b0 : b0 & (0x7f >> length);
    for (int k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xc0) != 0x80) {
            ++i;
            return U'\uFFFD';
        }
        c = c << 6 | (byte(i + k) & 0x3f);
    }
    // Overlong forms and surrogates are malformed too.
    constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kMinimum[length] || (c >= 0xd800 && c <= 0xdfff) || c > 0x10ffff) {
        ++i;
        return U'\uFFFD';
    }
    i += length;
    return c;
}

bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

}  // namespace

struct Font::Impl {
    struct Glyph {
        unsigned index = 0;  ///< The font's glyph; never 0, which draws as a box.
        float advance = 0;   ///< Em, unkerned.
        bool rasterized = false;
        bool hasImage = false;  ///< False for blanks.
        AtlasRect rect;
        float left = 0, top = 0;  ///< Em, from the pen on the baseline to the image's top-left.
    };
    struct Placed {
        Glyph* glyph;        ///< nullptr: the font lacks the character; a box is drawn.
        char32_t codepoint;  ///< The first character the glyph draws.
        float x;             ///< Pen position, pixels from the line's start.
        float advance;       ///< Pixels.
        Vec2 offset;         ///< Pixels the image moves from the pen (right, up): an accent onto its letter.
    };
    struct Line {
        std::vector<Placed> glyphs;
        float width = 0;
    };

    std::shared_ptr<FreeTypeLibrary> library = Library();  // first in, last out: the face needs it
    FT_Face face = nullptr;
    float unitsPerEm = 1000, ascender = 800, descender = -200;  // font units
    std::unique_ptr<TextShaper> shaper;
    GlyphAtlas atlas;
    std::unordered_map<unsigned, Glyph> glyphs;  ///< By glyph index.
    float digitAdvance = 0.6f;  ///< Em: the widest digit, every digit's cell in tabular figures.
    std::u32string codepoints;  ///< Of the paragraph being laid out.

    ~Impl() {
        shaper.reset();  // lets go of the face before it is freed
        if (face) FT_Done_Face(face);
    }

    bool Load(const std::string& path) {
        if (!library->library || FT_New_Face(library->library, path.c_str(), 0, &face) != 0) {
            face = nullptr;
            shaper = std::make_unique<TextShaper>(nullptr);
            return false;
        }
        unitsPerEm = face->units_per_EM;
        ascender = face->ascender;
        descender = face->descender;
        shaper = std::make_unique<TextShaper>(face);
        FT_Set_Pixel_Sizes(face, 0, GlyphAtlas::kEmPixels * kSupersample);
        digitAdvance = 0;
        for (char32_t d = U'0'; d <= U'9'; ++d) {
            if (const unsigned index = FT_Get_Char_Index(face, d)) {
                digitAdvance = std::max(digitAdvance, Get(index).advance);
            }
        }
        return true;
    }

    /// Pixels per em for a line height.
    float EmPixels(float lineHeight) const { return lineHeight * unitsPerEm / (ascender - descender); }

    Glyph& Get(unsigned index) {
        auto [it, fresh] = glyphs.try_emplace(index);
        Glyph& g = it->second;
        if (!fresh) return g;
        g.index = index;
        if (FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) == 0) {
            g.advance = static_cast<float>(face->glyph->metrics.horiAdvance) / unitsPerEm;
        }
        return g;
    }

    void Rasterize(Glyph& g) {
        g.rasterized = true;
        if (FT_Load_Glyph(face, g.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
            FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) {
            return;
        }
        const FT_Bitmap& bitmap = face->glyph->bitmap;
        if (bitmap.width == 0 || bitmap.rows == 0) return;
        if (!atlas.Add(bitmap.buffer, static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows),
                       bitmap.pitch, kSupersample, g.rect)) {
            Log::Warning("font: the glyph atlas is full; glyph {} is not drawn", g.index);
            return;
        }
        constexpr float fine = GlyphAtlas::kEmPixels * kSupersample;
        constexpr float margin = static_cast<float>(GlyphAtlas::kSpread) / GlyphAtlas::kEmPixels;
        g.left = face->glyph->bitmap_left / fine - margin;
        g.top = face->glyph->bitmap_top / fine + margin;
        g.hasImage = true;
    }

    /// The characters of one paragraph as they are shaped: tabs as blanks, other controls left out.
    void ReadParagraph(std::string_view text) {
        codepoints.clear();
        for (size_t i = 0; i < text.size();) {
            char32_t c = NextCodePoint(text, i);
            if (c == U'\t') c = U' ';
            if (c < 0x20 || c == 0x7f) continue;
            codepoints.push_back(c);
        }
    }

    std::vector<Line> Lay(std::string_view text, const TextLayout& layout) {
        std::vector<Line> lines(1);
        for (size_t begin = 0;;) {
            const size_t end = std::min(text.find('\n', begin), text.size());
            LayParagraph(text.substr(begin, end - begin), layout, lines);
            FinishLine(lines);
            if (end == text.size()) break;
            begin = end + 1;
        }
        lines.pop_back();
        return lines;
    }

    /// Shapes one paragraph onto the last line, wrapping it at maxWidth.
    void LayParagraph(std::string_view text, const TextLayout& layout, std::vector<Line>& lines) {
        const float em = EmPixels(layout.size);
        ReadParagraph(text);
        float pen = 0;
        // Tabular figures stay on their grid, so times do not jitter as digits change.
        for (const ShapedGlyph& shaped : shaper->Shape(codepoints, !layout.tabularFigures)) {
            const char32_t c = codepoints[shaped.cluster];
            Placed placed{nullptr, c, pen, kMissingAdvance * em, em * Vec2(shaped.offsetX, shaped.offsetY)};
            if (shaped.index) {
                placed.glyph = &Get(shaped.index);
                placed.advance = shaped.advance * em;
                if (layout.tabularFigures && IsDigit(c)) {
                    placed.advance = digitAdvance * em;
                    placed.offset.x += (digitAdvance - placed.glyph->advance) * em * 0.5f;
                }
            }
            // An accent has no advance of its own and stays on the line of its letter.
            if (layout.maxWidth > 0 && c != U' ' && placed.advance > 0 &&
                pen + placed.advance > layout.maxWidth && Wrap(lines, pen)) {
                placed.x = pen;
            }
            lines.back().glyphs.push_back(placed);
            pen += placed.advance;
        }
    }

    /// Ends the last line, measuring it, and starts another.
    static void FinishLine(std::vector<Line>& lines) {
        Line& line = lines.back();
        line.width = 0;
        for (const Placed& p : line.glyphs) {
            if (p.codepoint != U' ') line.width = std::max(line.width, p.x + p.advance);
        }
        lines.emplace_back();
    }

    /// Starts a new line before a glyph that would overflow the last one, and moves the pen to where
    /// the glyph goes on it: the word after the line's last blank is carried along, and a word longer
    /// than the line breaks where it must. False when the line holds no ink yet, so stays as it is.
    static bool Wrap(std::vector<Line>& lines, float& pen) {
        Line& line = lines.back();
        const auto space = std::find_if(line.glyphs.rbegin(), line.glyphs.rend(),
                                        [](const Placed& p) { return p.codepoint == U' '; });
        const bool inkBefore = std::any_of(line.glyphs.begin(), line.glyphs.end(),
                                           [](const Placed& p) { return p.codepoint != U' '; });
        if (!inkBefore) return false;
        std::vector<Placed> word;
        if (space != line.glyphs.rend()) {
            word.assign(space.base(), line.glyphs.end());
            line.glyphs.erase(space.base() - 1, line.glyphs.end());
        }
        FinishLine(lines);
        const float shift = word.empty() ? 0 : word.front().x;
        pen = 0;
        for (Placed& p : word) {
            p.x -= shift;
            pen = p.x + p.advance;
        }
        lines.back().glyphs = std::move(word);
        return true;
    }

    Vec2 SizeOf(const std::vector<Line>& lines, const TextLayout& layout) const {
        float width = 0;
        for (const Line& l : lines) width = std::max(width, l.width);
        const float height =
            layout.size + (static_cast<float>(lines.size()) - 1) * layout.size * layout.lineSpacing;
        return {width, height};
    }
};

std::shared_ptr<Font> Font::Get(FontStyle style) {
    static std::array<std::shared_ptr<Font>, 6> fonts;
    std::shared_ptr<Font>& font = fonts[static_cast<size_t>(style)];
    if (!font) {
        auto impl = std::make_unique<Impl>();
        const std::string path = std::string(ENGINE_FONT_DIR) + "/" + FileName(style);
        if (!impl->Load(path)) Log::Error("font: cannot load {}; text draws as boxes", path);
        font = std::shared_ptr<Font>(new Font(std::move(impl)));
    }
    return font;
}

Font::Font(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Font::~Font() = default;

const TexturePtr& Font::Atlas() const {
    return impl_->atlas.Texture();
}

bool Font::HasGlyph(char32_t codepoint) const {
    return impl_->face && FT_Get_Char_Index(impl_->face, codepoint) != 0;
}

Vec2 Font::Measure(std::string_view utf8, const TextLayout& layout) const {
    return impl_->SizeOf(impl_->Lay(utf8, layout), layout);
}

Vec2 Font::Build(std::string_view utf8, const TextLayout& layout, Mesh& mesh, Color color) {
    Impl& f = *impl_;
    const std::vector<Impl::Line> lines = f.Lay(utf8, layout);
    const Vec2 size = f.SizeOf(lines, layout);
    const float em = f.EmPixels(layout.size);
    const float ascent = layout.size * f.ascender / (f.ascender - f.descender);
    const float box = layout.maxWidth > 0 ? layout.maxWidth : size.x;
    const AtlasRect solid = f.atlas.Solid();
    const Vec2 solidUv(solid.x + solid.w * 0.5f, solid.y + solid.h * 0.5f);

    auto quad = [&](Vec2 lo, Vec2 hi, Vec2 uvLo, Vec2 uvHi) {
        const auto base = static_cast<uint32_t>(mesh.vertices.size());
        const Vec3 normal(0, 0, -1);
        mesh.vertices.push_back({{lo.x, lo.y, 0}, normal, {uvLo.x, uvLo.y}, color});
        mesh.vertices.push_back({{hi.x, lo.y, 0}, normal, {uvHi.x, uvLo.y}, color});
        mesh.vertices.push_back({{hi.x, hi.y, 0}, normal, {uvHi.x, uvHi.y}, color});
        mesh.vertices.push_back({{lo.x, hi.y, 0}, normal, {uvLo.x, uvHi.y}, color});
        for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.indices.push_back(base + i);
    };

    for (size_t l = 0; l < lines.size(); ++l) {
        const Impl::Line& line = lines[l];
        const float baseline = -static_cast<float>(l) * layout.size * layout.lineSpacing - ascent;
        const float free = box - line.width;
        const float start = layout.align == TextAlign::Center  ? free * 0.5f
                            : layout.align == TextAlign::Right ? free
                                                               : 0.0f;
        for (const Impl::Placed& p : line.glyphs) {
            const float x = start + p.x + p.offset.x;
            if (!p.glyph) {
                // A glyph the font lacks: the outline of a box as tall as a capital.
                const float t = kBoxStroke * em, x0 = x + t, x1 = x + p.advance - t;
                const float y0 = baseline, y1 = baseline + 0.72f * em;
                quad({x0, y0}, {x1, y0 + t}, solidUv, solidUv);
                quad({x0, y1 - t}, {x1, y1}, solidUv, solidUv);
                quad({x0, y0 + t}, {x0 + t, y1 - t}, solidUv, solidUv);
                quad({x1 - t, y0 + t}, {x1, y1 - t}, solidUv, solidUv);
                continue;
            }
            Impl::Glyph& g = *p.glyph;
            if (!g.rasterized) f.Rasterize(g);
            if (!g.hasImage) continue;
            const float scale = em / GlyphAtlas::kEmPixels;
            const Vec2 topLeft(x + g.left * em, baseline + p.offset.y + g.top * em);
            const Vec2 extent(g.rect.w * scale, g.rect.h * scale);
            quad({topLeft.x, topLeft.y - extent.y}, {topLeft.x + extent.x, topLeft.y},
                 Vec2(g.rect.x, g.rect.y), Vec2(g.rect.x + g.rect.w, g.rect.y + g.rect.h));
        }
    }
    f.atlas.Flush();
    mesh.Changed();
    return size;
}

}  // namespace engine
