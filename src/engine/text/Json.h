#pragma once
// JSON values (RFC 8259): null, true and false, numbers (as double), UTF-8 strings, arrays and
// objects. Readers never throw: asking a value for the wrong type gives nothing, and asking for
// a missing member or item gives null, so a reply from the network is checked as it is read.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {

class Json {
public:
    using Array = std::vector<Json>;
    /// Members by name; a name appears once, and the members are written in name order.
    using Object = std::map<std::string, Json, std::less<>>;
    enum class Type { Null, Bool, Number, String, Array, Object };

    Json() = default;
    Json(std::nullptr_t) {}
    Json(bool value) : value_(value) {}
    template <class T>
    requires(std::integral<T> || std::floating_point<T>) && (!std::same_as<T, bool>)Json(T number)
        : value_(static_cast<double>(number)) {}
    Json(const char* text) : value_(std::string(text)) {}
    Json(std::string_view text) : value_(std::string(text)) {}
    Json(std::string text) : value_(std::move(text)) {}
    Json(Array items) : value_(std::move(items)) {}
    Json(Object members) : value_(std::move(members)) {}

    Type GetType() const { return static_cast<Type>(value_.index()); }
    bool IsNull() const { return GetType() == Type::Null; }
    bool IsBool() const { return GetType() == Type::Bool; }
    bool IsNumber() const { return GetType() == Type::Number; }
    bool IsString() const { return GetType() == Type::String; }
    bool IsArray() const { return GetType() == Type::Array; }
    bool IsObject() const { return GetType() == Type::Object; }

    std::optional<bool> Bool() const;
    std::optional<double> Number() const;
    /// The number when it is whole and within the 64-bit range.
    std::optional<int64_t> Integer() const;
    std::optional<std::string> String() const;

    /// The items of an array; empty for any other type.
    const Array& Items() const;
    /// The members of an object; empty for any other type.
    const Object& Members() const;
    /// Items of an array or members of an object; 0 for any other type.
    size_t Size() const;
    bool Contains(std::string_view name) const;
    /// The member of that name; null when absent or when this is not an object.
    const Json& operator[](std::string_view name) const;
    /// The item at that index; null when out of range or when this is not an array.
    const Json& operator[](size_t index) const;
    /// The same for any integer type, so that j[0] means an index; a negative one gives null.
    template <std::integral I>
    const Json& operator[](I index) const {
        if constexpr (std::is_signed_v<I>) {
            if (index < 0) return Null();
        }
        return (*this)[static_cast<size_t>(index)];
    }

    /// Makes this an array when it is not one, appends the value and returns the stored item.
    Json& Push(Json value);
    /// Makes this an object when it is not one, sets the member (replacing one of the same name)
    /// and returns the stored value.
    Json& Set(std::string name, Json value);

    struct Parsed;
    /// Reads one JSON text (a leading byte-order mark is skipped). Arrays and objects nested more
    /// than `maxDepth` deep, bad syntax, ill-formed UTF-8 and numbers beyond the double range are
    /// refused with a message.
    static Parsed Parse(std::string_view text, int maxDepth = 64);

    /// Compact JSON text: no blanks, members in name order. Whole numbers up to 2^53 are written
    /// without a fraction, others in their shortest exact form; NaN and infinities as null. With
    /// `asciiOnly`, every character outside printable ASCII becomes a "\u" escape.
    std::string Dump(bool asciiOnly = false) const;

    bool operator==(const Json& other) const = default;

private:
    static const Json& Null();
    std::variant<std::nullptr_t, bool, double, std::string, Array, Object> value_;
};

struct Json::Parsed {
    std::optional<Json> value;
    std::string error;  ///< Why the text was refused; empty when `value` holds the result.
};

/// A JSON string literal, quotes included. '"', '\' and the control characters are escaped
/// ("\b", "\t", "\n", "\f", "\r", else "\u" and four lower-case hexadecimal digits); with
/// `asciiOnly`, so is every UTF-16 unit from 127 up, a character above U+FFFF as its two surrogates.
/// Ill-formed UTF-8 is written as U+FFFD.
std::string QuoteJson(std::string_view utf8, bool asciiOnly = false);

}  // namespace engine
