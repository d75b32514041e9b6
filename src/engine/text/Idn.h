#pragma once
// International domain names in their ASCII form (IDNA2008 lookup, RFC 5891, with the mapping of
// Unicode TR46 in its non-transitional form), for checking e-mail addresses before they go to the
// server.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The ASCII form of a UTF-8 domain: labels split at "." and the ideographic, full-width and
/// half-width full stops, joined with "."; every label is mapped (lower case, full-width forms,
/// NFC) and a label with characters outside ASCII becomes "xn--" and its Punycode. "ß", the final
/// sigma and the joiners stay themselves. Refused: an empty label other than the last, a control
/// character, a character that IDNA2008 disallows (symbols, emoji, private use, unassigned), a
/// joiner outside the context that allows it (after a virama), a label that starts with a combining
/// mark, starts or ends with "-" or has "--" in its third and fourth places (an "xn--" label must
/// decode as Punycode), a right-to-left label that breaks the bidi rule, a label longer than 63
/// characters, a name longer than 253, ill-formed UTF-8. The host-name character rules are not
/// checked.
std::optional<std::string> DomainToAscii(std::string_view domain);

}  // namespace engine
