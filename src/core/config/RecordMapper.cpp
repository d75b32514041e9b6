/*
 * Converts single JSON values to the field types of the configuration records, and describes a
 * refused value for the error text. The Assign overloads in the header call these readers and add
 * the path when one returns false. In all three readers null counts as success and leaves the
 * field as it was, and a refused value leaves it unchanged too.
 */
#include "core/config/RecordMapper.h"

#include <limits>

#include "engine/text/Number.h"

namespace config::detail {

namespace {

// The range is tested on the 64-bit value before narrowing: 2147483648 gives none instead of
// wrapping to a negative number.
std::optional<int> WholeNumber(const engine::Json& value) {
    const std::optional<int64_t> n = value.Integer();
    if (!n || *n < std::numeric_limits<int>::min() || *n > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*n);
}

}  // namespace

bool ReadText(const engine::Json& value, std::optional<std::string>& out) {
    if (value.IsNull()) return true;
    if (std::optional<std::string> text = value.String()) {
        out = std::move(text);
        return true;
    }
    // A number is stored as text, so the file may write a part's value with or without quotes.
    if (const std::optional<double> number = value.Number()) {
        out = engine::FormatDouble(*number);
        return true;
    }
    return false;
}

bool ReadIntegerText(const engine::Json& value, std::optional<std::string>& out) {
    if (value.IsNull()) return true;
    if (std::optional<std::string> text = value.String()) {
        // The text is parsed only as a check and then stored as written, so readers of the field
        // parse it again.
        if (!engine::ParseInt(*text)) return false;
        out = std::move(text);
        return true;
    }
    if (const std::optional<int> number = WholeNumber(value)) {
        out = engine::FormatInt(*number);
        return true;
    }
    return false;
}

bool ReadInteger(const engine::Json& value, int& out) {
    if (value.IsNull()) return true;
    std::optional<int> number = WholeNumber(value);
    // Text is tried only when the value is no whole number in int range, so 5 and "5" both store
    // 5.
    if (!number) {
        if (const std::optional<std::string> text = value.String()) number = engine::ParseInt(*text);
    }
    if (!number) return false;
    out = *number;
    return true;
}

// Gives the last words of a message such as "expected a list, found an object", so each result
// must read well after "found".
std::string Describe(const engine::Json& value) {
    switch (value.GetType()) {
        case engine::Json::Type::Null:
            return "nothing";
        case engine::Json::Type::Bool:
            return value.Bool().value_or(false) ? "true" : "false";
        case engine::Json::Type::Number:
            return engine::FormatDouble(value.Number().value_or(0));
        case engine::Json::Type::String: {
            // Enough of the text to find it in the file.
            const std::string text = value.String().value_or("");
            return text.size() > 40 ? engine::QuoteJson(text.substr(0, 40)) + "..." : engine::QuoteJson(text);
        }
        case engine::Json::Type::Array:
            return "a list";
        case engine::Json::Type::Object:
            return "an object";
    }
    return "a value";
}

}  // namespace config::detail
