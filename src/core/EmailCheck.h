#pragma once
// The two steps of the e-mail check (RavoltUtils::IsValidEmail): the domain after the "@" is put in
// its ASCII form, then the whole text is matched against the address rules. Both steps run in time
// linear in the length of the text, whatever it holds.

#include <string>
#include <string_view>

/// The replacement of the domain conversion: the "@" followed by the domain in its ASCII form. Each
/// check makes its own.
class DomainMapperEx {
public:
    bool invalid = false;  ///< Set once a domain could not be converted.

    /// `at` is the "@" and `domain` everything after it; a domain that cannot be converted sets
    /// `invalid` and comes back unchanged.
    std::string DomainMapper(std::string_view at, std::string_view domain);
};

namespace email_check {

/// The text with the domain after its first fitting "@" converted by `mapper`: the first "@" that is
/// followed by one or more characters up to the end without a line feed (a final line feed aside,
/// which stays). A text without such an "@" comes back unchanged.
std::string ConvertDomain(std::string_view text, DomainMapperEx& mapper);

/// Whether the whole text is an address, letter case ignored:
/// - local part: a double quote, one or more other characters and a double quote; or a letter or
///   digit, then word characters, any of - ! # $ % & ' * + / = ? ^ ` { } | ~ and single dots,
///   ending with a letter or digit;
/// - "@";
/// - domain: "[", four groups of 1 to 3 digits joined by dots, "]"; or labels each of a letter or
///   digit, then word characters or hyphens, and a dot, then a last label of 2 to 17 letters or
///   digits;
/// - optionally one final line feed.
bool MatchesAddress(std::string_view text);

}  // namespace email_check
