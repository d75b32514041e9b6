/*
 * Converts between UTF-8, UTF-16 and single code points. DecodeUtf8 and AppendUtf8 hold the
 * encoding rules, and the other functions are loops over one or both of them. A loop ends because
 * DecodeUtf8 moves the position on by at least one byte, even on bad input. Replacing ill-formed
 * input in those two keeps the conversions, the sanitizer and the length count in agreement.
 */
#include "engine/text/Utf.h"

#include <cstdint>

namespace engine {
namespace {

bool IsContinuation(uint8_t b) {
    return (b & 0xC0) == 0x80;
}

}  // namespace

// Decodes EF, BF, BD or any longer form by its lead byte, then adds six bits per continuation
// byte: E2 82 AC starts as 2, becomes 0x82 and ends as U+20AC.
char32_t DecodeUtf8(std::string_view text, size_t& pos) {
    // char may be signed, so without the cast bytes from 0x80 up could compare as negative.
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
    const uint8_t lead = byte(pos);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    int length = 0;
    char32_t c = 0;
    // The second byte's range excludes overlong forms, surrogates and values above U+10FFFF, so a
    // bad sequence is caught at the first byte that makes it bad.
    uint8_t low = 0x80, high = 0xBF;
    // C0 and C1 are left out because they could start only overlong forms.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        c = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        c = lead & 0x07;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        // A stray continuation byte or an impossible lead is consumed alone.
        ++pos;
        return kReplacementCharacter;
    }
    size_t i = pos + 1;
    for (int k = 1; k < length; ++k, ++i) {
        if (i >= text.size()) {
            pos = i;
            return kReplacementCharacter;
        }
        const uint8_t b = byte(i);
        const bool inRange = k == 1 ? (b >= low && b <= high) : IsContinuation(b);
        if (!inRange) {
            // The offending byte is not consumed, as it may start a character of its own: E2 41
            // gives U+FFFD and then "A".
            pos = i;
            return kReplacementCharacter;
        }
        c = (c << 6) | (b & 0x3F);
    }
    pos = i;
    return c;
}

void AppendUtf8(std::string& out, char32_t c) {
    // Must come before the length is chosen, since a surrogate would otherwise be written as three
    // ill-formed bytes.
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = kReplacementCharacter;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::u16string Utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    // Enough for any input, as a sequence never gives more units than it has bytes.
    out.reserve(utf8.size());
    for (size_t pos = 0; pos < utf8.size();) {
        const char32_t c = DecodeUtf8(utf8, pos);
        if (c < 0x10000) {
            out += static_cast<char16_t>(c);
        } else {
            // U+1F600 less 0x10000 is 0xF600; its upper bits give D83D and its low ten bits DE00.
            out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        }
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
    std::string out;
    // A lower bound: a unit can take up to three bytes, and the string then grows.
    out.reserve(utf16.size());
    for (size_t i = 0; i < utf16.size(); ++i) {
        const char16_t u = utf16[i];
        const bool highSurrogate = u >= 0xD800 && u <= 0xDBFF;
        if (highSurrogate && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF) {
            AppendUtf8(out, 0x10000 + ((char32_t(u) - 0xD800) << 10) + (char32_t(utf16[i + 1]) - 0xDC00));
            // The low half was used with the high one and must not be read again.
            ++i;
        } else {
            AppendUtf8(out, u);  // a lone surrogate becomes U+FFFD there
        }
    }
    return out;
}

std::string SanitizeUtf8(std::string_view text) {
    std::string out;
    // The result can be longer than the text, since one bad byte becomes three.
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) AppendUtf8(out, DecodeUtf8(text, pos));
    return out;
}

bool IsValidUtf8(std::string_view text) {
    for (size_t pos = 0; pos < text.size();) {
        const size_t start = pos;
        const char32_t c = DecodeUtf8(text, pos);
        // A U+FFFD that was really written takes three bytes, EF BF BD.
        if (c == kReplacementCharacter && text.substr(start, 3) != "\xEF\xBF\xBD") return false;
    }
    return true;
}

size_t Utf16Length(std::string_view utf8) {
    size_t units = 0;
    // An ill-formed piece counts as 1, which matches the length of Utf8ToUtf16's result.
    for (size_t pos = 0; pos < utf8.size();) units += DecodeUtf8(utf8, pos) > 0xFFFF ? 2 : 1;
    return units;
}

}  // namespace engine
