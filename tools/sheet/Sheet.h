#pragma once
// A contact sheet: pictures scaled down into a grid, each under its label, the whole under a title.

#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace sheet {

struct Tile {
    std::string label;
    std::string path;  ///< A PNG file; one that cannot be read shows as a dark tile marked MISSING.
};

/// `tiles` in rows of `columns`, each picture scaled to `tileWidth` pixels wide and as high as the first
/// readable picture's shape gives. `missing` counts the pictures that could not be read.
engine::Image MakeSheet(const std::string& title, const std::vector<Tile>& tiles, int columns, int tileWidth,
                        int& missing);

}  // namespace sheet
