/*
 * Turns raw GPOS bytes into a kerning value for a pair of glyphs. The constructor walks the
 * feature and lookup lists once and keeps just the offsets of the pair subtables. Kern later tries
 * those subtables through Apply, which finds its entries with CoverageIndex and ClassOf, and
 * remembers the total for the pair. Numbers are read through U16, so a cut-off table yields zeros
 * instead of reads past its end.
 */
#include "engine/render/GposKerning.h"

#include <algorithm>
#include <bit>
#include <set>

namespace engine {
namespace {
constexpr uint16_t kPairAdjustment = 2;
constexpr uint16_t kExtension = 9;
constexpr uint16_t kXAdvance = 0x0004;

/// Bytes of a value record of this format: two for each field present.
size_t ValueSize(uint16_t format) {
    // Format 0x0005 has XPlacement and XAdvance, so its record takes 4 bytes.
    return static_cast<size_t>(std::popcount(format & 0xffu)) * 2;
}
/// Where XAdvance sits inside a value record, after XPlacement and YPlacement if present.
size_t XAdvanceAt(uint16_t format) {
    // Format 0x0005 has XPlacement in front of the advance, giving 2; format 0x0004 gives 0.
    return static_cast<size_t>(std::popcount(format & 0x3u)) * 2;
}
}  // namespace

// OpenType numbers are big-endian: bytes 01 2C read as 300. An offset past the end reads as 0,
// which callers take for an empty count or an unknown format.
uint16_t GposKerning::U16(size_t at) const {
    if (at + 2 > table_.size()) return 0;
    return static_cast<uint16_t>(table_[at] << 8 | table_[at + 1]);
}

GposKerning::GposKerning(std::vector<uint8_t> gpos) : table_(std::move(gpos)) {
    if (table_.size() < 10 || U16(0) != 1) return;
    const size_t features = U16(6), lookups = U16(8);
    // Several features may name the same lookup; the set drops repeats, which would add its
    // kerning twice. Its ascending order also keeps the subtables of one lookup side by side, as
    // Kern needs.
    std::set<uint16_t> kernLookups;
    for (size_t i = 0, n = U16(features); i < n; ++i) {
        const size_t record = features + 2 + i * 6;
        // The tag below is compared straight from the vector, without the range check in U16.
        if (record + 6 > table_.size()) break;
        if (std::equal(table_.begin() + record, table_.begin() + record + 4, "kern")) {
            const size_t feature = features + U16(record + 4);
            for (size_t k = 0, m = U16(feature + 2); k < m; ++k) kernLookups.insert(U16(feature + 4 + k * 2));
        }
    }
    for (uint16_t index : kernLookups) {
        if (index >= U16(lookups)) continue;
        const size_t lookup = lookups + U16(lookups + 2 + index * 2u);
        const uint16_t type = U16(lookup);
        for (size_t s = 0, n = U16(lookup + 4); s < n; ++s) {
            size_t subtable = lookup + U16(lookup + 6 + s * 2);
            uint16_t subtableType = type;
            if (type == kExtension) {
                // An extension subtable holds the real type and a 32-bit offset counted from its
                // own start: words 0x0001 and 0x0010 give 65552.
                subtableType = U16(subtable + 2);
                subtable += static_cast<uint32_t>(U16(subtable + 4)) << 16 | U16(subtable + 6);
            }
            if (subtableType == kPairAdjustment && subtable < table_.size()) {
                subtables_.push_back({static_cast<uint32_t>(subtable), index});
            }
        }
    }
}

// Gives the glyph's position in the coverage order, or -1 when it is not covered. In format 2, a
// range from 10 to 20 with start index 5 gives glyph 12 the index 7.
int GposKerning::CoverageIndex(size_t coverage, uint16_t glyph) const {
    const uint16_t format = U16(coverage), count = U16(coverage + 2);
    // Both forms are sorted by glyph, so a binary search finds the entry.
    int lo = 0, hi = count - 1;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        if (format == 1) {
            const uint16_t g = U16(coverage + 4 + mid * 2u);
            if (g == glyph) return mid;
            if (g < glyph) {
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        } else if (format == 2) {
            const size_t range = coverage + 4 + mid * 6u;
            const uint16_t start = U16(range), end = U16(range + 2);
            if (glyph < start) {
                hi = mid - 1;
            } else if (glyph > end) {
                lo = mid + 1;
            } else {
                return U16(range + 4) + (glyph - start);
            }
        } else {
            break;
        }
    }
    return -1;
}

// A glyph that the table does not list is in class 0, which is an ordinary class to Apply and not
// a failure.
int GposKerning::ClassOf(size_t classDef, uint16_t glyph) const {
    const uint16_t format = U16(classDef);
    if (format == 1) {
        const uint16_t start = U16(classDef + 2), count = U16(classDef + 4);
        return glyph >= start && glyph < start + count ? U16(classDef + 6 + (glyph - start) * 2u) : 0;
    }
    if (format == 2) {
        int lo = 0, hi = U16(classDef + 2) - 1;
        while (lo <= hi) {
            const int mid = (lo + hi) / 2;
            const size_t range = classDef + 4 + mid * 6u;
            if (glyph < U16(range)) {
                hi = mid - 1;
            } else if (glyph > U16(range + 2)) {
                lo = mid + 1;
            } else {
                return U16(range + 4);
            }
        }
    }
    return 0;
}

bool GposKerning::Apply(size_t subtable, uint16_t left, uint16_t right, int& value) const {
    const uint16_t format = U16(subtable);
    const int covered = CoverageIndex(subtable + U16(subtable + 2), left);
    if (covered < 0) return false;
    const uint16_t format1 = U16(subtable + 4), format2 = U16(subtable + 6);
    const size_t recordSize = ValueSize(format1) + ValueSize(format2);
    // The advance comes from the first value record, the left glyph's; the second only adds to the
    // record size. The cast restores the sign: 0xFFCE becomes -50.
    auto readAdvance = [&](size_t record) {
        value = (format1 & kXAdvance) ? static_cast<int16_t>(U16(record + XAdvanceAt(format1))) : 0;
    };
    if (format == 1) {
        if (covered >= U16(subtable + 8)) return false;
        const size_t pairSet = subtable + U16(subtable + 10 + covered * 2u);
        int lo = 0, hi = U16(pairSet) - 1;
        while (lo <= hi) {
            const int mid = (lo + hi) / 2;
            // A pair record is the second glyph's id followed by both value records, so the step
            // varies with the formats.
            const size_t record = pairSet + 2 + mid * (2 + recordSize);
            const uint16_t second = U16(record);
            if (second == right) {
                readAdvance(record + 2);
                return true;
            }
            if (second < right) {
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
        return false;
    }
    if (format == 2) {
        const int class1 = ClassOf(subtable + U16(subtable + 8), left);
        const int class2 = ClassOf(subtable + U16(subtable + 10), right);
        const uint16_t class1Count = U16(subtable + 12), class2Count = U16(subtable + 14);
        if (class1 >= class1Count || class2 >= class2Count) return false;
        // The records form a matrix with a row for each first class. With 5 second classes,
        // classes 2 and 3 pick record 13, which starts at byte 16 + 26 when records are 2 bytes. A
        // zero there still counts as a match and ends the lookup.
        readAdvance(subtable + 16 + (static_cast<size_t>(class1) * class2Count + class2) * recordSize);
        return true;
    }
    return false;
}

int GposKerning::Kern(uint16_t left, uint16_t right) const {
    if (subtables_.empty()) return 0;
    const uint32_t key = static_cast<uint32_t>(left) << 16 | right;
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    int total = 0;
    int doneLookup = -1;
    for (const Subtable& s : subtables_) {
        // Comparing with the last matched lookup is enough because subtables of one lookup are
        // adjacent.
        if (s.lookup == doneLookup) continue;
        int value = 0;
        if (Apply(s.offset, left, right, value)) {
            total += value;
            doneLookup = s.lookup;
        }
    }
    // Pairs without kerning are stored too, so they are not searched again. This write happens in
    // a const method, so threads sharing an object need a lock.
    cache_.emplace(key, static_cast<int16_t>(total));
    return total;
}

}  // namespace engine
