/*
 * Encryption and decryption share one path, Run, and differ there in the direction flag alone. It
 * sets up an OpenSSL context, feeds the input in a single update and leaves the PKCS #7 padding to
 * the final step. When a step fails no bytes come out, and the reason is taken from OpenSSL's
 * error queue: decryption can hand it to the caller, while encryption turns a failure into an
 * empty vector.
 */
#include "engine/text/Cipher.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <memory>

namespace engine {
namespace {

using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

std::string LastCipherError() {
    // Takes the oldest queued error and drops the rest, so that a later failure does not report
    // leftovers.
    const unsigned long code = ERR_get_error();
    ERR_clear_error();
    if (code == 0) return "cipher failure";
    char text[256];
    ERR_error_string_n(code, text, sizeof text);
    return text;
}

// Runs the whole input through the cipher; nothing when a step fails.
std::optional<std::vector<uint8_t>> Run(std::span<const uint8_t> input, const TripleDesKey& key, bool encrypt,
                                        std::string* error) {
    const auto fail = [&]() -> std::optional<std::vector<uint8_t>> {
        if (error) *error = LastCipherError();
        // Matters when `error` is null, since LastCipherError, which empties the queue too, is
        // then not called.
        ERR_clear_error();
        return std::nullopt;
    };
    Context context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    const EVP_CIPHER* cipher = key.mode == CipherMode::Cbc ? EVP_des_ede3_cbc() : EVP_des_ede3_ecb();
    if (!context ||
        !EVP_CipherInit_ex(context.get(), cipher, nullptr, key.key.data(),
                           key.mode == CipherMode::Cbc ? key.iv.data() : nullptr, encrypt ? 1 : 0)) {
        return fail();
    }
    // One block of slack: padding adds 1 to 8 bytes, so 16 bytes of input become 24.
    std::vector<uint8_t> out(input.size() + 8);
    int written = 0, final = 0;
    // The final step writes right after the bytes of the update. When decrypting, it is the step
    // that finds an incomplete last block or wrong padding.
    if (!EVP_CipherUpdate(context.get(), out.data(), &written, input.data(),
                          static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), out.data() + written, &final)) {
        return fail();
    }
    // Cuts the slack off: encrypting 5 bytes allocates 13, the update writes 0 and the final step
    // 8, so 8 remain.
    out.resize(static_cast<size_t>(written + final));
    return out;
}

}  // namespace

std::vector<uint8_t> TripleDesEncrypt(std::span<const uint8_t> plain, const TripleDesKey& key) {
    // Encrypting with a valid key and padding on cannot fail short of running out of memory.
    auto out = Run(plain, key, true, nullptr);
    // Even an empty plain text enciphers to one block of padding, so an empty result means
    // failure.
    return out ? std::move(*out) : std::vector<uint8_t>{};
}

std::optional<std::vector<uint8_t>> TripleDesDecrypt(std::span<const uint8_t> cipher, const TripleDesKey& key,
                                                     std::string* error) {
    return Run(cipher, key, false, error);
}

}  // namespace engine
