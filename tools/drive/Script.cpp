/*
 * Cuts one script line into words from left to right, then makes the first word the command's name
 * and the rest its arguments.
 */
#include "drive/Script.h"

namespace drive {

std::optional<Command> ParseLine(std::string_view text, int line, std::string& error) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r')) ++i;
        if (i >= text.size()) break;
        // Only a first word can start a comment: in `tap #1` the second word stays "#1".
        if (words.empty() && text[i] == '#') break;
        std::string word;
        if (text[i] == '"') {
            const size_t end = text.find('"', i + 1);
            if (end == std::string_view::npos) {
                error = "a quote is not closed";
                return std::nullopt;
            }
            word = text.substr(i + 1, end - i - 1);
            // A closing quote ends the word even with no blank after it, so `"a"b` gives two
            // words.
            i = end + 1;
        } else {
            const size_t end = text.find_first_of(" \t\r", i);
            word = text.substr(i, end == std::string_view::npos ? std::string_view::npos : end - i);
            i = end == std::string_view::npos ? text.size() : end;
        }
        words.push_back(std::move(word));
    }
    // `error` is left untouched here, which is how a caller tells a blank line from an open quote.
    if (words.empty()) return std::nullopt;
    Command c;
    c.line = line;
    c.name = std::move(words.front());
    c.args.assign(std::make_move_iterator(words.begin() + 1), std::make_move_iterator(words.end()));
    return c;
}

}  // namespace drive
