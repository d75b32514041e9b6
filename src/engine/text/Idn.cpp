#include "engine/text/Idn.h"

#include <idn-free.h>
#include <idna.h>

#include <algorithm>
#include <memory>

#include "engine/text/Utf.h"

namespace engine {

std::optional<std::string> DomainToAscii(std::string_view domain) {
    if (!IsValidUtf8(domain)) return std::nullopt;
    // The library lets control characters through in all-ASCII labels; they have no place in a name.
    if (std::any_of(domain.begin(), domain.end(), [](char c) { return (c >= 0 && c < 0x20) || c == 0x7F; })) {
        return std::nullopt;
    }
    std::string input(domain);
    // Nameprep folds the case of non-ASCII labels only; the rest of such a name follows suit.
    if (std::any_of(input.begin(), input.end(), [](char c) { return c < 0; })) {
        for (char& c : input) {
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
        }
    }
    char* output = nullptr;
    const int rc = idna_to_ascii_8z(input.c_str(), &output, 0);
    const std::unique_ptr<char, decltype(&idn_free)> owned(output, &idn_free);
    if (rc != IDNA_SUCCESS || !output) return std::nullopt;
    return std::string(output);
}

}  // namespace engine
