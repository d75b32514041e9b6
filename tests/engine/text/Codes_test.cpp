/*
 * Checks digests, Base64 and Triple DES against fixed answers, and the cipher by round trips as
 * well. Two helpers turn text and hex into byte vectors, so that results are compared whole. Input
 * that cannot be decoded or decrypted must give an empty optional.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/Cipher.h"
#include "engine/text/Digest.h"

using namespace engine;

namespace {

std::vector<uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// Takes two digits at a time, so "F69F" gives two bytes and an odd last digit is dropped.
// std::stoi throws on a pair such as "zz".
std::vector<uint8_t> FromHex(std::string_view hex) {
    std::vector<uint8_t> out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) {
        out.push_back(static_cast<uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return out;
}

TEST(Md5, ThirtyTwoLowerCaseHexDigits) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
        {"\xC3\xA9", "66ddcd97cfdeabb2f6fb8a999b4bc76f"},  // the UTF-8 bytes of "é"
    };
    for (auto [text, digest] : cases) {
        EXPECT_EQ(Md5Hex(text), digest) << text;
        EXPECT_EQ(Md5Hex(Bytes(text)), digest) << text;
    }
}

TEST(Base64, EncodesAndDecodesTheStandardAlphabet) {
    // One byte left over pads with two signs, two bytes with one. FB FF splits into the six-bit
    // values 62, 63 and 60, which reaches both "+" and "/". The zero bytes need an explicit
    // length, or the view would end at the first.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xFB\xFF", "+/8="},
        {std::string_view("\0\0\0", 3), "AAAA"},
    };
    for (auto [plain, code] : cases) {
        EXPECT_EQ(Base64Encode(plain), code);
        EXPECT_EQ(Base64Decode(code), Bytes(plain)) << code;
    }
}

TEST(Base64, SkipsBlanksAndRefusesWhatIsNotBase64) {
    EXPECT_EQ(Base64Decode("Zm9v\r\nYmFy"), Bytes("foobar"));
    EXPECT_EQ(Base64Decode(" Zg =\t= "), Bytes("f"));
    // Padding must complete the last group and end the text: "Zg=" is too short and "Zg==Zg=="
    // goes on after it. "Zm-_" uses the URL alphabet, and "A" holds six bits, less than a byte.
    const std::string_view bad[] = {"Zg=", "Z===", "====", "Zg==Zg==", "Zm9v!", "=Zm9", "Zm-_", "Zg=a", "A"};
    for (std::string_view code : bad) EXPECT_EQ(Base64Decode(code), std::nullopt) << code;
}

// std::copy does not check the target's size, so the hex must stay at 24 bytes for the key and 8
// for the IV.
TripleDesKey ExampleKey(CipherMode mode) {
    TripleDesKey key;
    const auto k = FromHex("0123456789ABCDEF23456789ABCDEF01456789ABCDEF0123");
    std::copy(k.begin(), k.end(), key.key.begin());
    const auto iv = FromHex("F69F2445DF4F9B17");
    std::copy(iv.begin(), iv.end(), key.iv.begin());
    key.mode = mode;
    return key;
}

TEST(TripleDes, KnownAnswersInBothModes) {
    // Keep the odd spelling: the expected bytes depend on it.
    const auto plain = Bytes("The qufck brown fox jump");
    // ECB: the three blocks of the published three-key example, then a whole block of padding.
    EXPECT_EQ(TripleDesEncrypt(plain, ExampleKey(CipherMode::Ecb)),
              FromHex("a826fd8ce53b855fcce21c8112256fe668d5c05dd9b6b900832846b52f9e213d"));
    EXPECT_EQ(TripleDesEncrypt(plain, ExampleKey(CipherMode::Cbc)),
              FromHex("a5c282bad0de3774becd2e04386b589fb5057d8552fc4336af45148b1b044b00"));
}

TEST(TripleDes, RoundTripsEveryLengthAndRefusesBadInput) {
    for (CipherMode mode : {CipherMode::Ecb, CipherMode::Cbc}) {
        // Covers the empty text, the whole blocks 8 and 16, and the lengths on either side: 7
        // bytes give 8, 8 give 16.
        for (size_t length = 0; length <= 17; ++length) {
            std::vector<uint8_t> plain(length);
            for (size_t i = 0; i < length; ++i) plain[i] = static_cast<uint8_t>(i * 37 + 1);
            const auto cipher = TripleDesEncrypt(plain, ExampleKey(mode));
            EXPECT_EQ(cipher.size(), (length / 8 + 1) * 8) << "PKCS #7 always pads";
            EXPECT_EQ(TripleDesDecrypt(cipher, ExampleKey(mode)), plain) << length;
        }
    }
    const auto cipher = TripleDesEncrypt(Bytes("secret text"), ExampleKey(CipherMode::Cbc));
    TripleDesKey wrong = ExampleKey(CipherMode::Cbc);
    // DES ignores the lowest bit of each key byte, so flipping that one would leave the key
    // equivalent. This flips a bit that counts.
    wrong.key[23] ^= 0x10;
    std::string error;
    EXPECT_EQ(TripleDesDecrypt(cipher, wrong, &error), std::nullopt);
    EXPECT_FALSE(error.empty());
    // The 11 characters pad to 16 bytes, so 12 cuts into the second block.
    const std::vector<uint8_t> partial(cipher.begin(), cipher.begin() + 12);
    EXPECT_EQ(TripleDesDecrypt(partial, ExampleKey(CipherMode::Cbc)), std::nullopt) << "not whole blocks";
    TripleDesKey otherIv = ExampleKey(CipherMode::Cbc);
    otherIv.iv[0] ^= 1;
    EXPECT_NE(TripleDesEncrypt(Bytes("secret text"), otherIv), cipher) << "the IV is used";
}

}  // namespace
