#pragma once
// International domain names in their ASCII form (IDNA ToASCII, RFC 3490), for checking e-mail
// addresses before they go to the server.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The ASCII form of a UTF-8 domain: labels split at "." and the ideographic, full-width and
/// half-width full stops, joined with "."; a label with characters outside ASCII is normalised
/// (Nameprep) and becomes "xn--" and its Punycode. A domain that holds any such character is put in
/// lower case first. Refused: an empty label other than the last, a control character, a label
/// that Nameprep prohibits or that holds an unassigned code point, a non-ASCII label that starts
/// with "xn--", a label longer than 63 characters, ill-formed UTF-8. The length of the whole name
/// and the host-name character rules are not checked.
std::optional<std::string> DomainToAscii(std::string_view domain);

}  // namespace engine
