#pragma once
// The drive tool's script: one command a line, words split at blanks, "quoted text" as one word.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace drive {

struct Command {
    int line = 0;                   ///< 1-based line of the script.
    std::string name;               ///< "wait", "until", "tap", ...
    std::vector<std::string> args;  ///< The words after it, quotes removed.
};

/// Splits one line; blank lines and lines starting with "#" give no command. A quote left open is an
/// error, written into `error`.
std::optional<Command> ParseLine(std::string_view text, int line, std::string& error);

}  // namespace drive
