#include "core/EmailCheck.h"

#include <algorithm>
#include <exception>
#include <optional>

#include "core/RavoltUtils.h"
#include "core/WordCharacters.h"
#include "engine/text/Idn.h"
#include "engine/text/Utf.h"

// The address rules were once one regular expression whose nested repeats backtrack exponentially on
// a long domain without a proper last label. Each rule below decides every character at most once:
// the local part, its "@" and the domain's split at the dots are fixed by the text, so no choice
// needs to be undone.

namespace {

constexpr size_t npos = std::u32string_view::npos;

using word_characters::IsDecimalDigit;
using word_characters::IsWordCharacter;

/// A letter or digit, letter case ignored: a character whose lower case is "a" to "z" or a digit.
/// Two capitals outside ASCII lower-case into that range: U+0130 (I with a dot) and the Kelvin sign.
bool IsLetterOrDigit(char32_t c) {
    return (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || c == 0x0130 ||
           c == 0x212A;
}

/// What may follow the first character of an unquoted local part, the dot aside.
bool IsLocalPartCharacter(char32_t c) {
    constexpr std::u32string_view kMarks = U"-!#$%&'*+/=?^`{}|~";
    return kMarks.find(c) != npos || IsWordCharacter(c);
}

std::u32string Decode(std::string_view text) {
    std::u32string decoded;
    decoded.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) decoded += engine::DecodeUtf8(text, pos);
    return decoded;
}

/// The index just after the local part's "@", or npos when the text does not start with a local part.
size_t MatchLocalPart(std::u32string_view s) {
    if (!s.empty() && s[0] == U'"') {
        // The quoted form holds no double quote, so its end is the next one.
        const size_t close = s.find(U'"', 1);
        if (close == npos || close < 2 || close + 1 >= s.size() || s[close + 1] != U'@') return npos;
        return close + 2;
    }
    if (s.empty() || !IsLetterOrDigit(s[0])) return npos;
    size_t i = 1;
    while (i < s.size()) {
        if (s[i] == U'.') {
            if (i + 1 < s.size() && s[i + 1] == U'.') break;
        } else if (!IsLocalPartCharacter(s[i])) {
            break;
        }
        ++i;
    }
    // No "@" can stand inside the run, so only where it stops may the "@" be.
    if (i >= s.size() || s[i] != U'@' || !IsLetterOrDigit(s[i - 1])) return npos;
    return i + 1;
}

/// "[", four groups of 1 to 3 digits joined by dots, "]".
bool MatchAddressLiteral(std::u32string_view d) {
    size_t i = 1;
    for (int group = 0; group < 4; ++group) {
        const size_t first = i;
        while (i < d.size() && i - first < 4 && IsDecimalDigit(d[i])) ++i;
        if (i == first || i - first > 3) return false;
        if (i >= d.size() || d[i] != (group < 3 ? U'.' : U']')) return false;
        ++i;
    }
    return i == d.size();
}

/// Labels of a letter or digit, word characters or hyphens and a dot; then 2 to 17 letters or digits.
bool MatchLabels(std::u32string_view d) {
    const size_t lastDot = d.rfind(U'.');
    if (lastDot == npos) return false;
    const std::u32string_view last = d.substr(lastDot + 1);
    if (last.size() < 2 || last.size() > 17 || !std::all_of(last.begin(), last.end(), IsLetterOrDigit)) {
        return false;
    }
    bool labelStart = true;
    for (size_t i = 0; i <= lastDot; ++i) {
        const char32_t c = d[i];
        if (c == U'.') {
            if (labelStart) return false;
            labelStart = true;
        } else if (labelStart) {
            if (!IsLetterOrDigit(c)) return false;
            labelStart = false;
        } else if (c != U'-' && !IsWordCharacter(c)) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string DomainMapperEx::DomainMapper(std::string_view at, std::string_view domain) {
    if (const std::optional<std::string> ascii = engine::DomainToAscii(domain))
        return std::string(at) + *ascii;
    invalid = true;
    return std::string(at) + std::string(domain);
}

std::string email_check::ConvertDomain(std::string_view text, DomainMapperEx& mapper) {
    const size_t end = !text.empty() && text.back() == '\n' ? text.size() - 1 : text.size();
    // An "@" before a line feed is followed by more than one line, so it does not qualify.
    const size_t lineFeed = text.substr(0, end).rfind('\n');
    const size_t at = text.find('@', lineFeed == std::string_view::npos ? 0 : lineFeed + 1);
    if (at == std::string_view::npos || at + 1 >= end) return std::string(text);
    return std::string(text.substr(0, at)) +
           mapper.DomainMapper(text.substr(at, 1), text.substr(at + 1, end - at - 1)) +
           std::string(text.substr(end));
}

bool email_check::MatchesAddress(std::string_view text) {
    std::u32string s = Decode(text);
    // The end may stand before one final line feed. No rule can match a line feed at the very end,
    // so that line feed is simply set aside.
    if (!s.empty() && s.back() == U'\n') s.pop_back();
    const size_t domainStart = MatchLocalPart(s);
    if (domainStart == npos) return false;
    const std::u32string_view domain = std::u32string_view(s).substr(domainStart);
    if (!domain.empty() && domain[0] == U'[') return MatchAddressLiteral(domain);
    return MatchLabels(domain);
}

bool RavoltUtils::IsValidEmail(std::string_view strIn) {
    if (strIn.empty()) return false;
    try {
        DomainMapperEx mapper;
        const std::string converted = email_check::ConvertDomain(strIn, mapper);
        return !mapper.invalid && email_check::MatchesAddress(converted);
    } catch (const std::exception&) {
        // The check answers; it never fails its caller.
        return false;
    }
}
