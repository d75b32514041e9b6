#pragma once
// RavoltUtils: the game's static helpers. Their outputs reach the screen, the save store and the web
// server, so each one's text is fixed to the character: race times, the server's time texts, the
// server's names of the built-in tracks, the track design text, MD5 and Base64 texts, the e-mail
// check, grouped numbers, 32-bit rotation, the request-proof value and made-up display names.
//
// Numbers are written and read with "." whatever the device's locale, so a saved or sent text reads
// back the same on every device. The request-proof table (TABLE_COSENO) is a setting,
// CoreSettings::requestProof, and is never logged.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class RavoltUtils {
public:
    RavoltUtils() = default;

    // ---- Name tables (NameTables.cpp), filled before first use and never changed
    static const std::span<const std::string_view> firstNameMale;    ///< 1568 given names, byte order.
    static const std::span<const std::string_view> firstNameFemale;  ///< 1439 given names, byte order.
    static const std::span<const std::string_view> lastName;         ///< 473 family names, byte order.
    static const std::span<const std::string_view> trackName;        ///< 100 players' track names.

    /// A made-up "First Last" name, the same for the same non-empty seed text; an empty seed draws
    /// from the shared generator as it stands. A non-empty seed reseeds the shared generator.
    static std::string RandomName(std::string_view strForSeed);
    /// One row of `trackName`, seeded like RandomName.
    static std::string RandomTrackName(std::string_view strForSeed);

    /// A new copy of request-proof value `index`; std::out_of_range unless index is 0 to 2.
    static std::vector<uint8_t> GetRandomCoseno(int index);
    /// A copy of one request-proof value drawn from the shared generator (44 bytes).
    static std::vector<uint8_t> GetRandomCoseno();

    /// Seconds as "m:ss.ff" ("1:05.25"); seconds that round to 60.00 carry into the minutes.
    static std::string FmtTime(float t);
    /// The server's time text: above 100 it is minutes × 100 + seconds ("125.43" gives "1:25.43"),
    /// otherwise seconds, written as FmtTime(float) does; an unreadable text reads as 0.
    static std::string FmtTime(std::string_view t);
    /// Seconds of an "m:s" text (the first two pieces); std::out_of_range without ":",
    /// std::invalid_argument for a piece that is not a number.
    static float GetFromFmtTime(std::string_view t);

    /// `length` in decimal, "-", then Encrypt(plain) `length` times.
    static std::string Encrypt(std::string_view plain, int length);
    /// Base64 of the text's UTF-8 bytes.
    static std::string Encrypt(std::string_view plain);
    /// The text a Base64 text encodes (blanks and line breaks skipped); std::invalid_argument when
    /// it is not Base64.
    static std::string Decrypt(std::string_view cipher);

    /// MD5 of the text's UTF-8 bytes as 32 lower-case hexadecimal digits.
    static std::string Md5Sum(std::string_view strToEncrypt);
    /// MD5 of the bytes as 32 lower-case hexadecimal digits.
    static std::string Md5Sum(std::span<const uint8_t> bytes);

    /// The 32 bits rotated left by bits modulo 32 (a negative count rotates the other way).
    static uint32_t BitRotateLeft(uint32_t original, int bits);
    /// The 32 bits rotated right by bits modulo 32.
    static uint32_t BitRotateRight(uint32_t original, int bits);

    /// The web server's name of a built-in race scene: "Pista00" gives "LV1_Pista1", "Pista19"
    /// "EXTRA_Pista6"; the category follows from the track number alone.
    static std::string GetTrackName(const std::string& nomeDaCena);
    /// The track design text: the piece ids joined by "|" ("10|3|-1"); "" for no ids.
    static std::string IntArrayToString(std::span<const int> aVec);
    /// Whether the text is an acceptable e-mail address (EmailCheck.cpp). Linear in its length.
    static bool IsValidEmail(std::string_view strIn);

    /// Digits with "," between groups of three: "1,234,567", "0".
    static std::string FmtIntToSpecificCulture(uint32_t number);
    /// Rounded to a whole number, "," between groups of three, "" when it rounds to 0.
    static std::string FmtFloatToSpecificCulture(float number);
};
