/*
 * Supplies the built-in defaults of the settings and the one shared instance. Defaults have their
 * length checked during compilation and replacements when they are set, so both reach the same
 * copying helper at the right size. A replacement changes only the object it is set on; the
 * default functions keep returning the built-in values.
 */
#include "core/CoreSettings.h"

#include <algorithm>

#ifndef RAVOLT_ASSETS_DIR
#error "The build defines RAVOLT_ASSETS_DIR as the folder of the game's resources"
#endif

namespace {

// The defaults of the secret settings. A build that talks to a real server replaces them through the
// settings; the local stand-in server uses these.
constexpr std::string_view kRequestProof[3] = {
    "lAYB9jpmbBkswbVBqd2VGZ8J9dmtFRCrcfW5UrKPLZHi",
    "kwOT51tCcErE2YYr3AutRwSpV1zszkV9wKNDNxyC5OcS",
    "ar13S0yD9uAmbO3VsimUhI0Ay008dFK6CSw77pWFVxrY",
};
constexpr std::string_view kConfigPassPhrase = "81gnW9S8gW0";

static_assert(std::all_of(std::begin(kRequestProof), std::end(kRequestProof),
                          [](std::string_view v) { return v.size() == CoreSettings::kRequestProofSize; }));
static_assert(kConfigPassPhrase.size() == 11);

// Copies with no bounds check, so callers must pass no more bytes than the value holds.
CoreSettings::RequestProofValue ToValue(std::string_view bytes) {
    CoreSettings::RequestProofValue value{};
    std::copy(bytes.begin(), bytes.end(), value.begin());
    return value;
}

}  // namespace

// A refused call leaves the stored value untouched.
bool CoreSettings::SetRequestProof(size_t index, std::string_view bytes) {
    if (index >= requestProof.size() || bytes.size() != kRequestProofSize) return false;
    requestProof[index] = ToValue(bytes);
    return true;
}

// Built on the first call; callers share it by reference, so a change reaches them all.
CoreSettings& CoreSettings::Current() {
    static CoreSettings settings;
    return settings;
}

std::array<CoreSettings::RequestProofValue, 3> CoreSettings::DefaultRequestProof() {
    return {ToValue(kRequestProof[0]), ToValue(kRequestProof[1]), ToValue(kRequestProof[2])};
}

std::string CoreSettings::DefaultConfigPassPhrase() {
    return std::string(kConfigPassPhrase);
}

// The path is fixed at compile time.
std::string CoreSettings::DefaultAssetsFolder() {
    return RAVOLT_ASSETS_DIR;
}
