#include "engine/text/Idn.h"

#include <idn2.h>

#include <algorithm>
#include <memory>

#include "engine/text/Utf.h"

namespace engine {
namespace {

/// Whether a label other than the last is empty; the library lets such names through.
bool HasEmptyLabel(std::string_view ascii) {
    const size_t inner = ascii.empty() || ascii.back() != '.' ? ascii.size() : ascii.size() - 1;
    const std::string_view labels = ascii.substr(0, inner);
    return labels.empty() || labels.front() == '.' || labels.back() == '.' ||
           labels.find("..") != std::string_view::npos;
}

}  // namespace

std::optional<std::string> DomainToAscii(std::string_view domain) {
    if (!IsValidUtf8(domain)) return std::nullopt;
    // The library lets control characters through in all-ASCII labels; they have no place in a name.
    if (std::any_of(domain.begin(), domain.end(), [](char c) { return (c >= 0 && c < 0x20) || c == 0x7F; })) {
        return std::nullopt;
    }
    const std::string input(domain);
    char* output = nullptr;
    const int rc = idn2_to_ascii_8z(input.c_str(), &output, IDN2_NFC_INPUT | IDN2_NONTRANSITIONAL);
    const std::unique_ptr<char, decltype(&idn2_free)> owned(output, &idn2_free);
    if (rc != IDN2_OK || !output || HasEmptyLabel(output)) return std::nullopt;
    return std::string(output);
}

}  // namespace engine
