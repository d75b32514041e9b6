/*
 * Escapes each byte on its own, so text that is already escaped gets escaped again: "%20" becomes
 * "%2520".
 */
#include "engine/net/Url.h"

namespace engine {

std::string UrlEscape(std::string_view text) {
    static constexpr std::string_view kEscaped = "@&;:<>=?'/\\!#%+$,{}|^[]`\"";
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Unsigned, so that UTF-8 bytes compare above 126 and the shift below stays within 0 to
        // 15.
        const auto byte = static_cast<unsigned char>(c);
        if (byte == ' ') {
            out += '+';
        } else if (byte < 32 || byte > 126 || kEscaped.find(c) != kEscaped.npos) {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace engine
