#include "core/RavoltUtils.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <stdexcept>

#include "core/CoreSettings.h"
#include "core/GlobalInfo.h"
#include "engine/math/Random.h"
#include "engine/text/Digest.h"
#include "engine/text/Number.h"
#include "engine/text/Utf.h"

namespace {

/// A number as the web server writes it: blanks around it, a sign, ",", "." and an exponent allowed.
/// Anything else, and a value beyond the float range, reads as 0.
float ReadServerNumber(std::string_view text) {
    const std::optional<float> v = engine::ParseFloat(text, true);
    return v && std::isfinite(*v) ? *v : 0.0f;
}

}  // namespace

std::vector<uint8_t> RavoltUtils::GetRandomCoseno(int index) {
    const auto& table = CoreSettings::Current().requestProof;
    if (index < 0 || index >= static_cast<int>(table.size())) {
        throw std::out_of_range(fmt::format("request-proof index {} is not 0 to 2", index));
    }
    const CoreSettings::RequestProofValue& value = table[static_cast<size_t>(index)];
    return {value.begin(), value.end()};
}

std::vector<uint8_t> RavoltUtils::GetRandomCoseno() {
    return GetRandomCoseno(engine::Random::Range(0, 3));
}

std::string RavoltUtils::FmtTime(float t) {
    // No caller passes a negative or non-finite time; such a time reads as none.
    if (!std::isfinite(t) || t < 0.0f) t = 0.0f;
    const float q = t / 60.0f;
    int64_t minutes = q >= 2147483647.0f ? INT32_MAX : static_cast<int64_t>(q);
    const float s = std::clamp(t - std::floor(q) * 60.0f, 0.0f, 60.0f);
    std::string seconds = engine::FormatFixed(s, 2, 7);
    // 59.996 s rounds to 60.00: that is the next whole minute.
    if (seconds == "60.00") {
        ++minutes;
        seconds = "0.00";
    }
    return fmt::format("{}:{}{}", minutes, seconds.size() < 5 ? "0" : "", seconds);
}

std::string RavoltUtils::FmtTime(std::string_view t) {
    const float v = ReadServerNumber(t);
    // 100 itself is seconds; above it the server packs minutes × 100 + seconds.
    if (v > 100.0f) {
        const float minutes = std::floor(v / 100.0f);
        const float seconds = v - minutes * 100.0f;
        return engine::FormatFloat(minutes) + ":" + engine::FormatFloat(seconds);
    }
    return FmtTime(v);
}

float RavoltUtils::GetFromFmtTime(std::string_view t) {
    const size_t colon = t.find(':');
    if (colon == std::string_view::npos)
        throw std::out_of_range(fmt::format("no \":\" in the time \"{}\"", t));
    const std::string_view rest = t.substr(colon + 1);
    const std::optional<float> minutes = engine::ParseFloat(t.substr(0, colon), true);
    const std::optional<float> seconds = engine::ParseFloat(rest.substr(0, rest.find(':')), true);
    if (!minutes || !seconds) throw std::invalid_argument(fmt::format("not a time: \"{}\"", t));
    return *minutes * 60.0f + *seconds;
}

std::string RavoltUtils::Encrypt(std::string_view plain, int length) {
    std::string text = engine::FormatInt(length) + "-";
    const std::string once = Encrypt(plain);
    for (int i = 0; i < length; ++i) text += once;
    return text;
}

std::string RavoltUtils::Encrypt(std::string_view plain) {
    return engine::Base64Encode(engine::SanitizeUtf8(plain));
}

std::string RavoltUtils::Decrypt(std::string_view cipher) {
    const std::optional<std::vector<uint8_t>> bytes = engine::Base64Decode(cipher);
    if (!bytes) throw std::invalid_argument("the text is not Base64");
    return engine::SanitizeUtf8(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

std::string RavoltUtils::Md5Sum(std::string_view strToEncrypt) {
    return engine::Md5Hex(std::string_view(engine::SanitizeUtf8(strToEncrypt)));
}

std::string RavoltUtils::Md5Sum(std::span<const uint8_t> bytes) {
    return engine::Md5Hex(bytes);
}

uint32_t RavoltUtils::BitRotateLeft(uint32_t original, int bits) {
    return std::rotl(original, bits & 31);
}

uint32_t RavoltUtils::BitRotateRight(uint32_t original, int bits) {
    return std::rotr(original, bits & 31);
}

std::string RavoltUtils::GetTrackName(const std::string& nomeDaCena) {
    // The category follows from the track's place among the 20 built-in tracks, so every request
    // about one track names it alike, whichever screen sends it. A name without a number is -1.
    const int n = GlobalInfo::getIndex(nomeDaCena);
    if (n <= 5) return fmt::format("LV1_Pista{}", n + 1);
    if (n <= 10) return fmt::format("LV2_Pista{}", n - 5);
    if (n <= 13) return fmt::format("LV3_Pista{}", n - 10);
    return fmt::format("EXTRA_Pista{}", n - 13);
}

std::string RavoltUtils::IntArrayToString(std::span<const int> aVec) {
    std::string text;
    for (size_t i = 0; i < aVec.size(); ++i) {
        if (i > 0) text += '|';
        text += engine::FormatInt(aVec[i]);
    }
    return text;
}

std::string RavoltUtils::FmtIntToSpecificCulture(uint32_t number) {
    return engine::FormatGrouped(number);
}

std::string RavoltUtils::FmtFloatToSpecificCulture(float number) {
    const std::string whole = engine::FormatFixed(number, 0, 7);
    return whole == "0" ? std::string() : engine::GroupDigits(whole);
}
