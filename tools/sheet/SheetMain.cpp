// ravolt-sheet OUT.png COLUMNS TILE_WIDTH TITLE LABEL=PICTURE.png...: tiles the pictures into one labelled
// PNG. Exits 1 when a picture is missing (the sheet is still written, with the tile marked) or on bad
// arguments.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "sheet/Sheet.h"

int main(int argc, char** argv) {
    if (argc < 6) {
        std::fprintf(stderr, "usage: ravolt-sheet OUT.png COLUMNS TILE_WIDTH TITLE LABEL=PICTURE.png...\n");
        return 1;
    }
    const int columns = std::atoi(argv[2]), tileWidth = std::atoi(argv[3]);
    if (columns < 1 || tileWidth < 16 || tileWidth > 4096) {
        std::fprintf(stderr, "ravolt-sheet: COLUMNS must be 1 or more and TILE_WIDTH 16 to 4096\n");
        return 1;
    }
    std::vector<sheet::Tile> tiles;
    for (int i = 5; i < argc; ++i) {
        const std::string arg = argv[i];
        const size_t eq = arg.find('=');
        if (eq == std::string::npos) {
            std::fprintf(stderr, "ravolt-sheet: expected LABEL=PICTURE.png, got \"%s\"\n", argv[i]);
            return 1;
        }
        tiles.push_back({arg.substr(0, eq), arg.substr(eq + 1)});
    }
    int missing = 0;
    const engine::Image image = sheet::MakeSheet(argv[4], tiles, columns, tileWidth, missing);
    if (!image.SavePng(argv[1])) return 1;
    if (missing > 0) std::fprintf(stderr, "ravolt-sheet: %d picture(s) missing\n", missing);
    return missing > 0 ? 1 : 0;
}
