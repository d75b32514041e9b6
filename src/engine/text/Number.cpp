/*
 * Turns numbers into text and back with std::to_chars and std::from_chars. Both floating-point
 * formatters take the same path: NonFinite answers NaN and the infinities, ToDecimal rounds the
 * magnitude to a digit string and an exponent, and the rest is string work on those digits, with
 * the sign added from the original value. The readers trim blanks, check the sign themselves and
 * accept a text when the conversion consumes it to its last character. Nothing is kept between
 * calls.
 */
#include "engine/text/Number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace engine {
namespace {

// A positive value rounded to a number of significant digits: d1.d2d3... times ten to the exponent.
struct Decimal {
    // Holds no point: 123.4567 at 7 digits is "1234567" with exponent 2.
    std::string digits;
    int exponent = 0;
};

// The magnitude must be finite and not negative, as a "-" or the letters of "inf" would be copied
// into the digits. Rounding can raise the exponent: 999.96 at 4 digits gives "1000" with exponent
// 3, so callers must choose their layout from this exponent and not from the value.
Decimal ToDecimal(double magnitude, int significantDigits) {
    // to_chars rounds the exact binary value correctly and ignores the locale.
    char buffer[64];
    // The precision of the scientific form counts the digits after the point, hence one less than
    // the significant digits.
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                         std::chars_format::scientific, significantDigits - 1);
    Decimal d;
    const char* p = buffer;
    for (; p != end && *p != 'e'; ++p) {
        if (*p != '.') d.digits += *p;
    }
    // from_chars refuses a leading "+", so "e+03" is read from the "0", while "e-05" is read from
    // its "-".
    if (p != end) std::from_chars(p + (p[1] == '+' ? 2 : 1), end, d.exponent);
    return d;
}

std::optional<std::string> NonFinite(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    return std::nullopt;
}

// At least 1 keeps the precision in ToDecimal from going negative; 17 digits are enough to tell
// any two doubles apart.
int ClampDigits(int significantDigits) {
    return std::clamp(significantDigits, 1, 17);
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return (x >= 'A' && x <= 'Z' ? x + 32 : x) == (y >= 'A' && y <= 'Z' ? y + 32 : y);
    });
}

template <class Int>
std::optional<Int> ParseInteger(std::string_view text) {
    text = Trim(text);
    // from_chars takes a "-" but no "+", and must not see a second sign.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (text.empty() || !IsDigit(text.front())) return std::nullopt;
    }
    const size_t firstDigit = !text.empty() && text.front() == '-' ? 1 : 0;
    // Refuses empty text and a lone "-" before from_chars runs.
    if (text.size() <= firstDigit || !IsDigit(text[firstDigit])) return std::nullopt;
    Int value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops quietly at the first character it can't use, so "12a" is refused by the end
    // check and an overflow by the error code.
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

template <class Real>
std::optional<Real> ParseReal(std::string_view text, bool allowGroups) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // A sign before "NaN" is accepted and dropped.
    if (EqualsIgnoringCase(text, "NaN")) return std::numeric_limits<Real>::quiet_NaN();
    if (EqualsIgnoringCase(text, "Infinity")) {
        return negative ? -std::numeric_limits<Real>::infinity() : std::numeric_limits<Real>::infinity();
    }
    // from_chars would itself take "inf", "nan" and a "-"; asking for a digit or a point here
    // keeps out those spellings and a second sign.
    if (text.empty() || !(IsDigit(text.front()) || text.front() == '.')) return std::nullopt;
    std::string plain(negative ? "-" : "");
    bool inIntegerPart = true;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A group comma is skipped when a digit stands right before it, and group sizes aren't
        // checked: "1,23" reads as 123. A refused comma is copied to the plain text, where it
        // stops from_chars short of the end and fails the whole text, as in "1,,2" or "1.5,0".
        if (c == ',' && allowGroups && inIntegerPart && i > 0 && IsDigit(text[i - 1])) continue;
        if (!IsDigit(c)) inIntegerPart = false;
        plain += c;
    }
    Real value{};
    const auto [end, ec] =
        std::from_chars(plain.data(), plain.data() + plain.size(), value, std::chars_format::general);
    if (ec != std::errc{} || end != plain.data() + plain.size()) return std::nullopt;
    return value;
}

}  // namespace

std::string FormatGeneral(double value, int significantDigits) {
    if (auto text = NonFinite(value)) return *text;
    // Catches -0.0 too, which compares equal to 0.
    if (value == 0) return "0";
    const int precision = ClampDigits(significantDigits);
    Decimal d = ToDecimal(std::abs(value), precision);
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();

    std::string out = value < 0 ? "-" : "";
    const int e = d.exponent;
    // With 7 digits, 1e7 has exponent 7 and becomes "1E+07", while 1234567 has exponent 6 and
    // stays plain.
    if (e < -4 || e >= precision) {
        out += d.digits[0];
        if (d.digits.size() > 1) out.append(".").append(d.digits, 1);
        const int magnitude = std::abs(e);
        out += e < 0 ? "E-" : "E+";
        if (magnitude < 10) out += '0';
        out += std::to_string(magnitude);
    } else if (e < 0) {
        // For 0.00012 the exponent is -4, so three zeros go between "0." and "12".
        out.append("0.").append(static_cast<size_t>(-e - 1), '0').append(d.digits);
    } else {
        const size_t integerDigits = static_cast<size_t>(e) + 1;
        // The dropped trailing zeros may have belonged to the integer part: 1200 is down to "12"
        // with exponent 3 and gets two zeros back.
        if (d.digits.size() <= integerDigits) {
            out.append(d.digits).append(integerDigits - d.digits.size(), '0');
        } else {
            out.append(d.digits, 0, integerDigits).append(".").append(d.digits, integerDigits);
        }
    }
    return out;
}

std::string FormatFloat(float value) {
    return FormatGeneral(value, 7);
}

std::string FormatDouble(double value) {
    return FormatGeneral(value, 15);
}

// Works on an integer count of the last decimal place, then sets the point. For 0.125 with 2
// decimals the digits start "125" with exponent -1, so 2 are kept; the next digit 5 lifts "12" to
// "13", padding gives "013" and the point makes "0.13".
std::string FormatFixed(double value, int decimals, int significantDigits) {
    if (auto text = NonFinite(value)) return *text;
    decimals = std::clamp(decimals, 0, 20);
    // `units` becomes the magnitude times 10^decimals, rounded, as decimal digits.
    std::string units = "0";
    if (value != 0) {
        const Decimal d = ToDecimal(std::abs(value), ClampDigits(significantDigits));
        const int kept = d.exponent + 1 + decimals;  // digits at or above the last decimal place
        const int length = static_cast<int>(d.digits.size());
        if (kept <= 0) {
            // With no digit kept, the first digit decides only if it stands right below the last
            // place: 0.5 with no decimals gives "1", 0.05 gives "0".
            units = kept == 0 && d.digits[0] >= '5' ? "1" : "0";
        } else if (kept >= length) {
            units = d.digits + std::string(static_cast<size_t>(kept - length), '0');
        } else {
            units = d.digits.substr(0, static_cast<size_t>(kept));
            if (d.digits[static_cast<size_t>(kept)] >= '5') {  // half away from zero
                int i = kept - 1;
                // The carry turns trailing nines to zeros; if all were nines a new leading digit
                // is needed, so 9.99 with 1 decimal goes from "99" to "100" and prints "10.0".
                for (; i >= 0 && units[static_cast<size_t>(i)] == '9'; --i)
                    units[static_cast<size_t>(i)] = '0';
                if (i < 0) {
                    units.insert(units.begin(), '1');
                } else {
                    ++units[static_cast<size_t>(i)];
                }
            }
        }
    }
    // Must look at the rounded digits, not the value, so that -0.001 with 2 decimals prints
    // without a sign.
    const bool zero = units.find_first_not_of('0') == std::string::npos;
    // Leaves at least one digit before the point.
    if (units.size() < static_cast<size_t>(decimals) + 1) {
        units.insert(0, static_cast<size_t>(decimals) + 1 - units.size(), '0');
    }
    if (decimals > 0) units.insert(units.size() - static_cast<size_t>(decimals), ".");
    return value < 0 && !zero ? "-" + units : units;
}

std::string FormatInt(int64_t value) {
    // The longest int64_t text is 20 characters, sign included, so the conversion can't run out of
    // room.
    char buffer[24];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end);
}

std::string FormatGrouped(int64_t value) {
    return GroupDigits(FormatInt(value));
}

std::string GroupDigits(std::string_view number) {
    const size_t start = !number.empty() && (number[0] == '-' || number[0] == '+') ? 1 : 0;
    size_t end = start;
    while (end < number.size() && IsDigit(number[end])) ++end;
    std::string out(number.substr(0, start));
    for (size_t i = start; i < end; ++i) {
        // A comma goes where the digits still to come are a multiple of three; the test on the
        // start prevents ",123".
        if (i > start && (end - i) % 3 == 0) out += ',';
        out += number[i];
    }
    out.append(number.substr(end));
    return out;
}

std::optional<int32_t> ParseInt(std::string_view text) {
    return ParseInteger<int32_t>(text);
}

std::optional<int64_t> ParseInt64(std::string_view text) {
    return ParseInteger<int64_t>(text);
}

std::optional<double> ParseDouble(std::string_view text, bool allowGroups) {
    return ParseReal<double>(text, allowGroups);
}

std::optional<float> ParseFloat(std::string_view text, bool allowGroups) {
    return ParseReal<float>(text, allowGroups);
}

}  // namespace engine
