#pragma once
// The text of "database.json": one JSON object whose members are all texts, {"key":"value", "key":"value"},
// with ", " between members, no other blanks and every character outside printable ASCII as a "\u"
// escape. Members are written in key order, so equal tables give equal files.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace store {

/// The save store's table: key to value, both texts, compared exactly.
using Table = std::map<std::string, std::string, std::less<>>;

std::string EncodeTable(const Table& table);

struct DecodedTable {
    Table table;  ///< Every member that could be kept.
    std::vector<std::string>
        problems;  ///< What was not kept as it stood, one line each; none for a clean file.
};

/// Reads a save file's text. A member that is a number or a flag is kept as its text ("1500", "True");
/// null, arrays and objects are left out. Text that is not one JSON object gives every member whose
/// key and text stand whole, before the damage and after it; a key that appears twice keeps its last
/// value. Each of these is a problem, so that the file is kept as it was.
DecodedTable DecodeTable(std::string_view text);

}  // namespace store
