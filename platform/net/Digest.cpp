/*
 * Computes digests in one shot through OpenSSL, with the expected length fixed by the template
 * argument of Run. A failure gives an empty optional and leaves its reason in a string kept per
 * thread, so LastError must be read on the thread that failed.
 */
#include "platform/net/Digest.h"

#include <openssl/err.h>
#include <openssl/evp.h>

namespace platform {

namespace {

thread_local std::string t_lastError;

template <std::size_t N>
std::optional<std::array<std::uint8_t, N>> Run(const EVP_MD* md, const void* data, std::size_t size) {
    std::array<std::uint8_t, N> out{};
    unsigned int length = 0;
    // The length check keeps a digest of another size from being returned as N bytes.
    if (md == nullptr || EVP_Digest(data, size, out.data(), &length, md, nullptr) != 1 || length != N) {
        const unsigned long code = ERR_get_error();
        // Stays as the reason when OpenSSL queued no error.
        char text[256] = "digest failed";
        if (code != 0) ERR_error_string_n(code, text, sizeof text);
        t_lastError = text;
        return std::nullopt;
    }
    return out;
}

}  // namespace

std::optional<std::array<std::uint8_t, 20>> Digest::SHA1(std::span<const std::uint8_t> bytes) {
    return Run<20>(EVP_sha1(), bytes.data(), bytes.size());
}

std::optional<std::array<std::uint8_t, 20>> Digest::SHA1(std::string_view text) {
    return Run<20>(EVP_sha1(), text.data(), text.size());
}

std::optional<std::array<std::uint8_t, 16>> Digest::MD5(std::span<const std::uint8_t> bytes) {
    return Run<16>(EVP_md5(), bytes.data(), bytes.size());
}

std::string Digest::Hex(std::span<const std::uint8_t> bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes) {
        // High half first: 0xAF gives "af".
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 0xF]);
    }
    return out;
}

// A later success does not clear the text.
std::string Digest::LastError() { return t_lastError; }

}  // namespace platform
