// The array forms of the save store: elements joined by "|" (numbers, flags) or by a line feed
// (texts), and arrays of int arrays as one sub-key per row.

#include <algorithm>
#include <cctype>

#include "core/store/PlayerPrefsX.h"
#include "engine/text/Number.h"

namespace {

// Gives one piece more than there are separators, so the result is never empty: "3|-1|7" is cut at
// positions 1 and 4 into "3", "-1" and "7", "3||7" has an empty middle piece, and "" is one empty
// piece.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        pieces.emplace_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return pieces;
        start = end + 1;
    }
}

// Puts the separator between elements, without escaping one that an element holds. The flag,
// rather than a test for an empty text, keeps a leading empty element: "" and "a" joined by "|"
// give "|a", which Split turns back into the same two.
template <class Range, class Format>
std::string Join(const Range& elements, char separator, Format format) {
    std::string text;
    bool first = true;
    for (const auto& element : elements) {
        if (!first) text += separator;
        first = false;
        text += format(element);
    }
    return text;
}

// Blanks around the word and its letter case do not matter, so " TRUE " reads as true, while "1"
// gives none. Only the stored side is lowered, so the words compared with must be in lower case.
// This form of std::equal also compares lengths, so "tru" does not match.
std::optional<bool> ParseBool(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    auto is = [text](std::string_view word) {
        return std::equal(text.begin(), text.end(), word.begin(), word.end(),
                          [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
    };
    if (is("true")) return true;
    if (is("false")) return false;
    return std::nullopt;
}

/// Every piece of `text` read by `parse`; none at the first piece that does not read.
template <class T, class Parse>
std::optional<std::vector<T>> ReadPieces(std::string_view text, Parse parse) {
    std::vector<T> values;
    for (const std::string& piece : Split(text, '|')) {
        std::optional<T> value = parse(piece);
        if (!value) return std::nullopt;
        values.push_back(*value);
    }
    return values;
}

std::optional<int> ReadInt(std::string_view piece) {
    return engine::ParseInt(piece);
}
std::optional<float> ReadFloat(std::string_view piece) {
    return engine::ParseFloat(piece, true);
}

/// `count` copies of `value`; none for a count below 1.
template <class T>
std::vector<T> Repeated(T value, int count) {
    // A negative count cast to size_t would become a huge size, so it is raised to 0 first: -1
    // gives an empty vector.
    return std::vector<T>(static_cast<size_t>(std::max(count, 0)), value);
}

// The jagged SetIntArray and GetIntArrayRows both build names here, and the stored list is
// compared with them exactly: row 2 of "laps" is "laps_2", without padding.
std::string SubKey(std::string_view key, size_t row) {
    return std::string(key) + "_" + std::to_string(row);
}

}  // namespace

bool PlayerPrefsX::SetIntArray(std::string_view key, std::span<const int> intArray) {
    if (intArray.empty()) return false;
    SetString(key, Join(intArray, '|', [](int v) { return engine::FormatInt(v); }));
    return true;
}

bool PlayerPrefsX::SetFloatArray(std::string_view key, std::span<const float> floatArray) {
    if (floatArray.empty()) return false;
    SetString(key, Join(floatArray, '|', [](float v) { return engine::FormatFloat(v); }));
    return true;
}

bool PlayerPrefsX::SetBoolArray(std::string_view key, const std::vector<bool>& boolArray) {
    if (boolArray.empty()) return false;
    SetString(key, Join(boolArray, '|', [](bool v) { return std::string(v ? "True" : "False"); }));
    return true;
}

bool PlayerPrefsX::SetStringArray(std::string_view key, const std::vector<std::string>& stringArray) {
    return SetStringArray(key, '\n', stringArray);
}

bool PlayerPrefsX::SetStringArray(std::string_view key, char separator,
                                  const std::vector<std::string>& stringArray) {
    if (stringArray.empty()) return false;
    SetString(key, Join(stringArray, separator, [](const std::string& v) { return v; }));
    return true;
}

// Each row goes through the flat overload under its own sub-key, and the list is written last,
// under the key itself. For "laps" with two rows the key holds "laps_0" and "laps_1" joined by a
// line feed.
bool PlayerPrefsX::SetIntArray(std::string_view key, std::span<const std::vector<int>> intArray) {
    if (intArray.empty()) return false;
    std::vector<std::string> subKeys;
    for (size_t row = 0; row < intArray.size(); ++row) {
        subKeys.push_back(SubKey(key, row));
        SetIntArray(subKeys.back(), std::span<const int>(intArray[row]));
    }
    return SetStringArray(key, subKeys);
}

// Stored as a float array in the order x, y, z, which GetVector3 relies on; with three elements
// the setter never refuses.
bool PlayerPrefsX::SetVector3(std::string_view key, engine::Vec3 vector) {
    const float xyz[] = {vector.x, vector.y, vector.z};
    return SetFloatArray(key, xyz);
}

// Tells three cases apart: an absent key gives an empty vector, a readable text its numbers, and a
// text such as "4|x|6" none, not the 4 and 6 alone, with the key noted. The float and bool readers
// below follow the same steps.
std::optional<std::vector<int>> PlayerPrefsX::GetIntArray(std::string_view key) {
    if (!HasKey(key)) return std::vector<int>();
    auto values = ReadPieces<int>(GetString(key), ReadInt);
    if (!values) NoteUnreadable(key);
    return values;
}

std::optional<std::vector<float>> PlayerPrefsX::GetFloatArray(std::string_view key) {
    if (!HasKey(key)) return std::vector<float>();
    auto values = ReadPieces<float>(GetString(key), ReadFloat);
    if (!values) NoteUnreadable(key);
    return values;
}

std::optional<std::vector<bool>> PlayerPrefsX::GetBoolArray(std::string_view key) {
    if (!HasKey(key)) return std::vector<bool>();
    auto values = ReadPieces<bool>(GetString(key), ParseBool);
    if (!values) NoteUnreadable(key);
    return values;
}

std::optional<std::vector<int>> PlayerPrefsX::GetIntArray(std::string_view key, int defaultValue,
                                                          int defaultSize) {
    if (!HasKey(key)) return Repeated<int>(defaultValue, defaultSize);
    return GetIntArray(key);
}

std::optional<std::vector<float>> PlayerPrefsX::GetFloatArray(std::string_view key, float defaultValue,
                                                              int defaultSize) {
    if (!HasKey(key)) return Repeated<float>(defaultValue, defaultSize);
    return GetFloatArray(key);
}

std::optional<std::vector<bool>> PlayerPrefsX::GetBoolArray(std::string_view key, bool defaultValue,
                                                            int defaultSize) {
    if (!HasKey(key)) return Repeated<bool>(defaultValue, defaultSize);
    return GetBoolArray(key);
}

std::vector<std::string> PlayerPrefsX::GetStringArray(std::string_view key) {
    return GetStringArray(key, '\n');
}

std::vector<std::string> PlayerPrefsX::GetStringArray(std::string_view key, char separator) {
    if (!HasKey(key)) return {};
    return Split(GetString(key), separator);
}

std::vector<std::string> PlayerPrefsX::GetStringArray(std::string_view key, char separator,
                                                      std::string_view defaultValue, int defaultSize) {
    if (!HasKey(key)) return Repeated(std::string(defaultValue), defaultSize);
    return GetStringArray(key, separator);
}

std::vector<std::string> PlayerPrefsX::GetStringArray(std::string_view key, std::string_view defaultValue,
                                                      int defaultSize) {
    return GetStringArray(key, '\n', defaultValue, defaultSize);
}

// Follows whatever sub-keys the list names, in list order, without comparing them with the names
// SubKey would build. The first row that does not read ends the call, already noted by GetIntArray
// under its sub-key.
std::optional<std::vector<std::vector<int>>> PlayerPrefsX::GetIntArrayJagged(std::string_view key) {
    std::vector<std::vector<int>> rows;
    for (const std::string& subKey : GetStringArray(key)) {
        std::optional<std::vector<int>> row = GetIntArray(subKey);
        if (!row) return std::nullopt;
        rows.push_back(std::move(*row));
    }
    return rows;
}

// Decides first between the stored list and rebuilt names. With "laps" and 3 rows wanted, a list
// of "laps_0" and "laps_1" is too short, so "laps_0" to "laps_2" are read by name; a list of four
// matching sub-keys gives all four rows.
PlayerPrefsX::IntArrayRows PlayerPrefsX::GetIntArrayRows(std::string_view key, size_t rows) {
    IntArrayRows read;
    std::vector<std::string> subKeys = GetStringArray(key);
    // A list shorter than the rows wanted counts as damaged too: the rows it leaves out are read
    // from their own sub-keys rather than lost.
    read.listed = subKeys.size() >= std::max<size_t>(rows, 1);
    // One name out of place ends the loop and discards the whole list. The minimum of 1 above
    // makes a missing list count as unlisted even when no rows are wanted.
    for (size_t row = 0; row < subKeys.size() && read.listed; ++row)
        read.listed = subKeys[row] == SubKey(key, row);
    if (!read.listed) {
        subKeys.clear();
        for (size_t row = 0; row < rows; ++row) subKeys.push_back(SubKey(key, row));
    }
    read.stored = HasKey(key);
    for (const std::string& subKey : subKeys) {
        read.stored = read.stored || HasKey(subKey);
        read.rows.push_back(GetIntArray(subKey));
    }
    return read;
}

engine::Vec3 PlayerPrefsX::GetVector3(std::string_view key) {
    const std::optional<std::vector<float>> xyz = GetFloatArray(key);
    if (!xyz || xyz->size() < 3) return engine::Vec3(0.0f);
    return {(*xyz)[0], (*xyz)[1], (*xyz)[2]};
}

// Works on a text without a key, so a failure is not noted here and reporting it is left to the
// caller. "12|-1|7" gives 12, -1 and 7, while "12||7" gives none.
std::optional<std::vector<int>> PlayerPrefsX::ConvertStringtoIntArray(std::string_view pipes) {
    return ReadPieces<int>(pipes, ReadInt);
}
