#include "core/store/DatabaseText.h"

#include <optional>

#include "engine/text/Json.h"
#include "engine/text/Number.h"

namespace store {
namespace {

/// A member's value as the store holds it; none for null, arrays and objects.
std::optional<std::string> AsText(const engine::Json& value) {
    switch (value.GetType()) {
        case engine::Json::Type::String:
            return value.String();
        case engine::Json::Type::Bool:
            return *value.Bool() ? "True" : "False";
        case engine::Json::Type::Number:
            if (auto whole = value.Integer()) return engine::FormatInt(*whole);
            return engine::FormatDouble(*value.Number());
        default:
            return std::nullopt;
    }
}

void Take(DecodedTable& out, std::string key, const engine::Json& value) {
    std::optional<std::string> text = AsText(value);
    if (!text) {
        out.problems.push_back("\"" + key + "\" holds no text and was left out");
        return;
    }
    if (!value.IsString()) out.problems.push_back("\"" + key + "\" was not a text");
    out.table[std::move(key)] = std::move(*text);
}

/// Walks a damaged object member by member, keeping what stands whole.
class Salvage {
public:
    Salvage(std::string_view text, DecodedTable& out) : text_(text), out_(out) {}

    /// Takes in every member that stands whole. After text that is out of place (a lost "," or ":",
    /// stray bytes, a member cut short) it goes on at the next member that follows a "," or a "{".
    void Run() {
        if (text_.starts_with("\xEF\xBB\xBF")) pos_ = 3;
        SkipBlanks();
        if (!Eat('{') && !Resync(pos_)) return;
        while (true) {
            SkipBlanks();
            if (AtEnd()) return;
            // A doubled or missing "," costs nothing, and nor does text after the object's end.
            if (Eat(',') || Eat('}')) continue;
            const size_t start = pos_;
            if (!Member() && !Resync(start + 1)) return;
        }
    }

    /// How many members the walk met, those left out included.
    size_t MembersSeen() const { return seen_; }

private:
    bool AtEnd() const { return pos_ >= text_.size(); }
    static bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
    void SkipBlanks() {
        while (!AtEnd() && IsBlank(text_[pos_])) ++pos_;
    }
    bool Eat(char c) {
        if (AtEnd() || text_[pos_] != c) return false;
        ++pos_;
        return true;
    }

    /// One member: a key, ":" and a value.
    bool Member() {
        const std::optional<std::string_view> key = StringLiteral();
        SkipBlanks();
        if (!key || !Eat(':')) return false;
        SkipBlanks();
        const std::optional<std::string_view> value = ValueText();
        if (!value) return false;
        Keep(*key, *value);
        return true;
    }

    /// Moves to the first quotation mark from `from` on that follows a "," or a "{" (blanks between
    /// allowed): the start of a member, since the store writes every quotation mark inside a text
    /// as an escape. False when there is none.
    bool Resync(size_t from) {
        for (size_t i = from; i < text_.size(); ++i) {
            if (text_[i] != '"') continue;
            size_t before = i;
            while (before > 0 && IsBlank(text_[before - 1])) --before;
            if (before > 0 && (text_[before - 1] == ',' || text_[before - 1] == '{')) {
                out_.problems.push_back("bytes " + std::to_string(from) + " to " + std::to_string(i) +
                                        " do not read and were skipped");
                pos_ = i;
                return true;
            }
        }
        out_.problems.push_back("the text from byte " + std::to_string(from) + " on does not read");
        return false;
    }

    /// A string literal, quotes included; none when it does not close.
    std::optional<std::string_view> StringLiteral() {
        if (AtEnd() || text_[pos_] != '"') return std::nullopt;
        for (size_t i = pos_ + 1; i < text_.size(); ++i) {
            if (text_[i] == '\\') {
                ++i;
            } else if (text_[i] == '"') {
                const std::string_view literal = text_.substr(pos_, i + 1 - pos_);
                pos_ = i + 1;
                return literal;
            }
        }
        return std::nullopt;
    }

    /// A value's text: a string literal, or everything up to the "," or "}" that ends it, with
    /// brackets and the literals inside them skipped.
    std::optional<std::string_view> ValueText() {
        if (!AtEnd() && text_[pos_] == '"') return StringLiteral();
        const size_t start = pos_;
        int depth = 0;
        while (!AtEnd()) {
            const char c = text_[pos_];
            if (c == '"') {
                if (!StringLiteral()) return std::nullopt;
                continue;
            }
            if (depth == 0 && (c == ',' || c == '}')) break;
            if (c == '[' || c == '{') ++depth;
            if ((c == ']' || c == '}') && --depth < 0) return std::nullopt;
            ++pos_;
        }
        if (AtEnd() || depth != 0) return std::nullopt;
        return text_.substr(start, pos_ - start);
    }

    void Keep(std::string_view keyLiteral, std::string_view valueText) {
        ++seen_;
        auto key = engine::Json::Parse(keyLiteral);
        auto value = engine::Json::Parse(valueText);
        if (!key.value || !value.value) {
            out_.problems.push_back("a member at byte " + std::to_string(pos_) +
                                    " does not read and was left out");
            return;
        }
        Take(out_, *key.value->String(), *value.value);
    }

    std::string_view text_;
    DecodedTable& out_;
    size_t pos_ = 0;
    size_t seen_ = 0;
};

}  // namespace

std::string EncodeTable(const Table& table) {
    std::string out = "{";
    for (const auto& [key, value] : table) {
        if (out.size() > 1) out += ", ";
        out += engine::QuoteJson(key, true);
        out += ':';
        out += engine::QuoteJson(value, true);
    }
    out += '}';
    return out;
}

DecodedTable DecodeTable(std::string_view text) {
    DecodedTable out;
    engine::Json::Parsed parsed = engine::Json::Parse(text);
    if (parsed.value && parsed.value->IsObject()) {
        for (const auto& [key, value] : parsed.value->Members()) Take(out, key, value);
        // The reader keeps the last of two members of one name; the first is not lost with the file.
        DecodedTable walked;
        Salvage walk(text, walked);
        walk.Run();
        if (walk.MembersSeen() > parsed.value->Size()) out.problems.push_back("a key appears more than once");
        return out;
    }
    if (parsed.value) {
        out.problems.push_back("the file is not one JSON object");
        return out;
    }
    out.problems.push_back("the file does not read as JSON: " + parsed.error);
    Salvage(text, out).Run();
    return out;
}

}  // namespace store
