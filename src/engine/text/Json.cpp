/*
 * Parsing and writing meet in the Json tree. Parse runs nlohmann's event parser over the text, and
 * Builder turns each event into a value at its place in the tree; a handler that returns false
 * stops the parse. The typed readers look at the variant and return an empty optional on a
 * mismatch, while the container readers return a reference to a shared empty container or null.
 * Dump walks the tree recursively and appends to one string, with the same string writer that
 * QuoteJson uses alone.
 */
#include "engine/text/Json.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/text/Utf.h"

namespace engine {
namespace {

// Builds our values straight from the parser's events, so no library tree is made and the depth
// is checked before a level is entered.
class Builder final : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit Builder(int maxDepth) : maxDepth_(maxDepth) {}

    Json root;
    std::string error;

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    // Integers become doubles, so one beyond 2^53 may be rounded: 9007199254740993 is kept as
    // 9007199254740992.
    bool number_integer(number_integer_t value) override { return Add(static_cast<double>(value)); }
    bool number_unsigned(number_unsigned_t value) override { return Add(static_cast<double>(value)); }
    bool number_float(number_float_t value, const string_t&) override { return Add(value); }
    bool string(string_t& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Json::Object{}); }
    bool key(string_t& name) override {
        // The name waits here until its value arrives. An object nested in that value has a slot
        // of its own, so the outer name is not overwritten.
        names_.back() = std::move(name);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Json::Array{}); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        // The library prefixes its messages with an identifier of its own; the reader wants the rest.
        std::string_view message = e.what();
        // Cuts through the first "] ": "[json.exception.parse_error.101] parse error" becomes
        // "parse error".
        if (const size_t end = message.find("] "); message.starts_with('[') && end != message.npos) {
            message.remove_prefix(end + 2);
        }
        error = message;
        return false;
    }

private:
    // The containers being filled, innermost last. Each one's parent gets nothing new until it
    // closes, so the pointers stay valid.
    std::vector<Json*> open_;
    // Arrays get a slot too, though they never use it, so that both stacks grow and shrink
    // together.
    std::vector<std::string> names_;  ///< The pending member name of each open level.
    int maxDepth_;

    // With nothing open the value becomes the root; otherwise it goes into the innermost open
    // container. A repeated member name replaces the earlier value, so {"a":1,"a":2} keeps 2. The
    // result points at the stored value, not at the argument, which is what lets Open fill a
    // container in place.
    Json* Insert(Json value) {
        if (open_.empty()) {
            root = std::move(value);
            return &root;
        }
        Json& parent = *open_.back();
        return parent.IsArray() ? &parent.Push(std::move(value))
                                : &parent.Set(names_.back(), std::move(value));
    }
    bool Add(Json value) {
        Insert(std::move(value));
        return true;
    }
    bool Open(Json container) {
        // The stack size is the depth before this container: with a limit of 2, "[[" passes and a
        // third "[" finds size 2 and is refused. Scalars are not counted.
        if (static_cast<int>(open_.size()) >= maxDepth_) {
            error = fmt::format("nesting deeper than {} levels", maxDepth_);
            return false;
        }
        // The container is stored while still empty, and later events fill it through this
        // pointer.
        open_.push_back(Insert(std::move(container)));
        names_.emplace_back();
        return true;
    }
    bool Close() {
        open_.pop_back();
        names_.pop_back();
        return true;
    }
};

void AppendNumber(std::string& out, double value) {
    // JSON has no notation for NaN or the infinities.
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char buffer[32];
    constexpr double kExact = 9007199254740992.0;  // 2^53: every whole number up to here is exact
    // The size test comes first, so the cast to int64_t happens only for values that fit. 3.0 is
    // written as "3" and negative zero as "0"; 0.5 takes the other branch, where to_chars picks
    // the shortest text that reads back as the same double.
    const auto [end, ec] = std::abs(value) <= kExact && value == std::trunc(value)
                               ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<int64_t>(value))
                               : std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, end);
}

void AppendUnitEscape(std::string& out, uint32_t unit) {
    out += fmt::format("\\u{:04x}", unit);
}

void AppendQuoted(std::string& out, std::string_view text, bool asciiOnly) {
    out += '"';
    for (size_t pos = 0; pos < text.size();) {
        // Moves `pos` past the character it reads; the loop has no step of its own.
        const char32_t c = DecodeUtf8(text, pos);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                if (c < 0x20) {
                    AppendUnitEscape(out, c);
                } else if (!asciiOnly || c < 0x7F) {
                    // With `asciiOnly` just 0x20 to 0x7E get here, so DEL is escaped below;
                    // without it, DEL and everything above are written as UTF-8.
                    AppendUtf8(out, c);
                } else if (c < 0x10000) {
                    AppendUnitEscape(out, c);
                } else {
                    AppendUnitEscape(out, 0xD800 + ((c - 0x10000) >> 10));
                    AppendUnitEscape(out, 0xDC00 + ((c - 0x10000) & 0x3FF));
                }
        }
    }
    out += '"';
}

void AppendValue(std::string& out, const Json& value, bool asciiOnly) {
    // The type comes from the variant's own index, so the optional read in the matching case
    // always holds a value.
    switch (value.GetType()) {
        case Json::Type::Null:
            out += "null";
            break;
        case Json::Type::Bool:
            out += *value.Bool() ? "true" : "false";
            break;
        case Json::Type::Number:
            AppendNumber(out, *value.Number());
            break;
        case Json::Type::String:
            AppendQuoted(out, *value.String(), asciiOnly);
            break;
        case Json::Type::Array: {
            out += '[';
            bool first = true;
            for (const Json& item : value.Items()) {
                if (!first) out += ',';
                first = false;
                AppendValue(out, item, asciiOnly);
            }
            out += ']';
            break;
        }
        case Json::Type::Object: {
            out += '{';
            bool first = true;
            for (const auto& [name, member] : value.Members()) {
                if (!first) out += ',';
                first = false;
                AppendQuoted(out, name, asciiOnly);
                out += ':';
                AppendValue(out, member, asciiOnly);
            }
            out += '}';
            break;
        }
    }
}

}  // namespace

std::optional<bool> Json::Bool() const {
    if (const bool* b = std::get_if<bool>(&value_)) return *b;
    return std::nullopt;
}

std::optional<double> Json::Number() const {
    if (const double* d = std::get_if<double>(&value_)) return *d;
    return std::nullopt;
}

std::optional<int64_t> Json::Integer() const {
    const double* d = std::get_if<double>(&value_);
    // 2^63 itself is out of range, and NaN fails both comparisons.
    if (!d || !(*d >= -9223372036854775808.0 && *d < 9223372036854775808.0) || *d != std::trunc(*d)) {
        return std::nullopt;
    }
    // The range test above keeps this cast defined, and a fraction such as 2.5 has already been
    // turned away.
    return static_cast<int64_t>(*d);
}

std::optional<std::string> Json::String() const {
    if (const std::string* s = std::get_if<std::string>(&value_)) return *s;
    return std::nullopt;
}

const Json::Array& Json::Items() const {
    // Static because the result is a reference, which must outlive the call.
    static const Array empty;
    const Array* items = std::get_if<Array>(&value_);
    return items ? *items : empty;
}

const Json::Object& Json::Members() const {
    static const Object empty;
    const Object* members = std::get_if<Object>(&value_);
    return members ? *members : empty;
}

size_t Json::Size() const {
    // For a value that is neither array nor object, Members() is empty, which gives the 0.
    return IsArray() ? Items().size() : Members().size();
}

bool Json::Contains(std::string_view name) const {
    return Members().contains(name);
}

const Json& Json::operator[](std::string_view name) const {
    const Object& members = Members();
    const auto it = members.find(name);
    // A miss returns the shared null rather than failing, so j["a"]["b"] can be read even when "a"
    // is absent.
    return it == members.end() ? Null() : it->second;
}

const Json& Json::operator[](size_t index) const {
    const Array& items = Items();
    return index < items.size() ? items[index] : Null();
}

Json& Json::Push(Json value) {
    // A value of another type is discarded, not wrapped: pushing onto the number 5 leaves an array
    // with just the new item.
    if (!IsArray()) value_ = Array{};
    Array& items = std::get<Array>(value_);
    items.push_back(std::move(value));
    // The reference lasts until the array's storage moves, which a later Push can cause.
    return items.back();
}

Json& Json::Set(std::string name, Json value) {
    if (!IsObject()) value_ = Object{};
    // A new name first gets a null slot and a known one yields its present value; the assignment
    // then covers both. Map nodes do not move, so the returned reference survives the adding of
    // other members.
    Json& slot = std::get<Object>(value_)[std::move(name)];
    slot = std::move(value);
    return slot;
}

const Json& Json::Null() {
    static const Json null;
    return null;
}

Json::Parsed Json::Parse(std::string_view text, int maxDepth) {
    Builder builder(maxDepth);
    const bool ok = nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
    // Builder's message is preferred, be it the parser's or the one about depth; the fixed text
    // covers a stop that left none.
    if (!ok) return {std::nullopt, builder.error.empty() ? "not JSON" : builder.error};
    return {std::move(builder.root), {}};
}

std::string Json::Dump(bool asciiOnly) const {
    std::string out;
    AppendValue(out, *this, asciiOnly);
    return out;
}

std::string QuoteJson(std::string_view utf8, bool asciiOnly) {
    std::string out;
    // Room for the text and its two quotes; escapes can make the string grow beyond it.
    out.reserve(utf8.size() + 2);
    AppendQuoted(out, utf8, asciiOnly);
    return out;
}

}  // namespace engine
