#pragma once
// Pair kerning read from an OpenType font's GPOS table (the 'kern' feature's pair adjustments).
// Fonts like Inter carry their kerning only there; FreeType reads just the older 'kern' table.

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class GposKerning {
public:
    /// Takes the raw GPOS table; an empty or malformed table kerns nothing.
    explicit GposKerning(std::vector<uint8_t> gpos = {});

    /// Horizontal adjustment between two glyphs, in font units (negative pulls them together).
    int Kern(uint16_t left, uint16_t right) const;
    /// Whether any pair adjustment was found.
    bool Empty() const { return subtables_.empty(); }

private:
    struct Subtable {
        uint32_t offset;  ///< Of a PairPos subtable within the table.
        int lookup;       ///< Subtables of one lookup: only the first that matches applies.
    };
    uint16_t U16(size_t at) const;
    int CoverageIndex(size_t coverage, uint16_t glyph) const;
    int ClassOf(size_t classDef, uint16_t glyph) const;
    /// The adjustment of one subtable, or nothing when the pair is not covered.
    bool Apply(size_t subtable, uint16_t left, uint16_t right, int& value) const;

    std::vector<uint8_t> table_;
    std::vector<Subtable> subtables_;
    mutable std::unordered_map<uint32_t, int16_t> cache_;
};

}  // namespace engine
