/*
 * Builds a labelled grid of pictures in memory, drawing straight into one RGBA buffer. MakeSheet
 * first reads every picture, because the first readable one sets the height of all tiles and so
 * the size of the sheet. It then paints the background, the title and each tile, using Fill for
 * flat areas and font pixels and Scale for the pictures. A picture that could not be read keeps
 * its place in the grid and is counted.
 */
#include "sheet/Sheet.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>

#include "sheet/SheetFont.h"

namespace sheet {
namespace {

constexpr int kTextScale = 2;  ///< Screen pixels a font pixel.
constexpr int kGap = 6;        ///< Between tiles, in pixels.
// With 7-pixel glyphs this is 7 * 2 + 2 * 6 = 26 pixels: the text with a gap above and below.
constexpr int kLabelHeight = kGlyphHeight * kTextScale + 2 * kGap;
constexpr uint8_t kBackground[3] = {0x14, 0x1c, 0x33};

std::optional<engine::Image> Read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    return engine::Image::DecodePng(bytes);
}

void Fill(engine::Image& image, int x0, int y0, int w, int h, const uint8_t (&rgb)[3]) {
    // Clipped to the image, so a rectangle that is partly or wholly outside writes no stray
    // pixels.
    for (int y = std::max(0, y0); y < std::min(image.height, y0 + h); ++y) {
        for (int x = std::max(0, x0); x < std::min(image.width, x0 + w); ++x) {
            uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
            p[0] = rgb[0], p[1] = rgb[1], p[2] = rgb[2], p[3] = 255;
        }
    }
}

/// White text from its top left at (x, y), cut at `most` pixels wide.
void Text(engine::Image& image, int x, int y, const std::string& text, int most) {
    static constexpr uint8_t kWhite[3] = {255, 255, 255};
    const int advance = (kGlyphWidth + 1) * kTextScale;
    // A character takes (5 + 1) * 2 = 12 pixels, so `most` = 100 lets 8 through; one that would
    // not fit whole is left out.
    for (size_t i = 0; i < text.size() && static_cast<int>(i + 1) * advance <= most; ++i) {
        const auto rows = Glyph(text[i]);
        for (int gy = 0; gy < kGlyphHeight; ++gy) {
            for (int gx = 0; gx < kGlyphWidth; ++gx) {
                if (rows[gy] & (1 << (kGlyphWidth - 1 - gx)))
                    Fill(image, x + static_cast<int>(i) * advance + gx * kTextScale, y + gy * kTextScale,
                         kTextScale, kTextScale, kWhite);
            }
        }
    }
}

/// `from` averaged down (or stretched) into the w x h rectangle at (x0, y0).
void Scale(const engine::Image& from, engine::Image& into, int x0, int y0, int w, int h) {
    for (int y = 0; y < h; ++y) {
        // Each target row averages a band of source rows: 1080 rows into 180 gives 6 to a band.
        // When stretching, a band could come out empty, so it is held to at least one row, which
        // also keeps `count` above zero. Unlike Fill, nothing is clipped here: the rectangle must
        // lie inside `into`.
        const int sy0 = y * from.height / h, sy1 = std::max(sy0 + 1, (y + 1) * from.height / h);
        for (int x = 0; x < w; ++x) {
            const int sx0 = x * from.width / w, sx1 = std::max(sx0 + 1, (x + 1) * from.width / w);
            unsigned sum[3] = {0, 0, 0}, count = 0;
            for (int sy = sy0; sy < sy1; ++sy) {
                for (int sx = sx0; sx < sx1; ++sx) {
                    const uint8_t* p = &from.rgba[(static_cast<size_t>(sy) * from.width + sx) * 4];
                    for (int c = 0; c < 3; ++c) sum[c] += p[c];
                    ++count;
                }
            }
            uint8_t* q = &into.rgba[(static_cast<size_t>(y0 + y) * into.width + x0 + x) * 4];
            for (int c = 0; c < 3; ++c) q[c] = static_cast<uint8_t>(sum[c] / count);
            q[3] = 255;
        }
    }
}

}  // namespace

engine::Image MakeSheet(const std::string& title, const std::vector<Tile>& tiles, int columns, int tileWidth,
                        int& missing) {
    std::vector<std::optional<engine::Image>> pictures;
    // A 16:9 shape, used only when no picture can be read.
    int tileHeight = tileWidth * 9 / 16;
    bool shaped = false;
    for (const Tile& t : tiles) {
        pictures.push_back(Read(t.path));
        if (pictures.back() && !shaped) {
            // A 1920 x 1080 picture at 320 wide gives 180. Later pictures of another shape are
            // stretched to this one.
            tileHeight = std::max(1, tileWidth * pictures.back()->height / pictures.back()->width);
            shaped = true;
        }
    }
    // No more columns than tiles, so 6 columns for 4 tiles become 4; at least one, as the next
    // line divides by it.
    columns = std::max(1, std::min<int>(columns, std::max<size_t>(1, tiles.size())));
    // Rounds up: 5 tiles in 2 columns need (5 + 2 - 1) / 2 = 3 rows.
    const int rows = (static_cast<int>(tiles.size()) + columns - 1) / columns;
    engine::Image sheet;
    sheet.width = kGap + columns * (tileWidth + kGap);
    sheet.height = kLabelHeight + rows * (kLabelHeight + tileHeight) + kGap;
    sheet.rgba.assign(static_cast<size_t>(sheet.width) * sheet.height * 4, 255);
    Fill(sheet, 0, 0, sheet.width, sheet.height, kBackground);
    Text(sheet, kGap, kGap, title, sheet.width - 2 * kGap);
    missing = 0;
    for (size_t i = 0; i < tiles.size(); ++i) {
        // Tile 4 of a 3-column sheet falls in column 1 of row 1.
        const int x = kGap + static_cast<int>(i) % columns * (tileWidth + kGap);
        const int y = kLabelHeight + static_cast<int>(i) / columns * (kLabelHeight + tileHeight);
        Text(sheet, x, y + kGap, tiles[i].label, tileWidth);
        if (pictures[i]) {
            Scale(*pictures[i], sheet, x, y + kLabelHeight, tileWidth, tileHeight);
        } else {
            static constexpr uint8_t kMissing[3] = {0x40, 0x10, 0x10};
            Fill(sheet, x, y + kLabelHeight, tileWidth, tileHeight, kMissing);
            Text(sheet, x + kGap, y + kLabelHeight + tileHeight / 2, "MISSING", tileWidth - kGap);
            ++missing;
        }
    }
    return sheet;
}

}  // namespace sheet
