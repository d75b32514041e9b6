#pragma once
// Numbers as text, always with "." for the decimal point and "," between digit groups, whatever
// locale the C library or the C++ streams are set to. Texts that the game saves, sends and shows go
// through here so a device set to German writes the same file as one set to English.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The general form with up to `significantDigits` (1 to 17) digits, rounded: plain decimals when
/// the rounded value's decimal exponent is from -5 (exclusive) to `significantDigits` (exclusive),
/// else a mantissa, "E", a sign and at least two exponent digits. Trailing zeros and a trailing "."
/// are dropped; zero of either sign is "0"; "NaN", "Infinity", "-Infinity".
std::string FormatGeneral(double value, int significantDigits);
/// Single precision: 7 significant digits ("0.1", "123.4567", "1E+07", "1.234568E+08", "1E-05").
std::string FormatFloat(float value);
/// Double precision: 15 significant digits in the same form.
std::string FormatDouble(double value);

/// Exactly `decimals` (0 to 20) digits after the "."; none and no "." for 0. The value is first
/// taken to `significantDigits` (1 to 17) and that decimal text is rounded half away from zero,
/// so 2.5 gives "3" and 0.125 with 2 decimals "0.13". Never "-0": a negative value that rounds to
/// zero loses its sign. Non-finite values as in FormatGeneral.
std::string FormatFixed(double value, int decimals, int significantDigits = 17);

/// Decimal digits, a leading "-" when negative, no groups.
std::string FormatInt(int64_t value);
/// Decimal digits with "," between groups of three from the right: "1,234,567", "-1,000", "0".
std::string FormatGrouped(int64_t value);
/// Puts "," between groups of three in the integer part of a number's text ("-1234.5" gives
/// "-1,234.5"); a text of other characters comes back unchanged.
std::string GroupDigits(std::string_view number);

/// Reads a whole 32-bit integer: blanks around it, an optional sign, decimal digits. Empty text,
/// other characters and values out of range do not convert.
std::optional<int32_t> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);

/// Reads a whole number: blanks around it, an optional sign, digits, an optional "." with digits,
/// an optional exponent (E or e, optional sign, digits); "NaN" and "Infinity" in any letter case.
/// With `allowGroups`, "," may stand between the digits of the integer part. A value beyond the
/// type's range does not convert.
std::optional<double> ParseDouble(std::string_view text, bool allowGroups = false);
std::optional<float> ParseFloat(std::string_view text, bool allowGroups = false);

}  // namespace engine
