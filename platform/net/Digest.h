#pragma once
// Message digests the game needs: SHA-1 for request signatures, MD5 for checking downloads.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace platform {

class Digest {
public:
    // The raw digest, or nothing when the crypto library refuses (LastError says why).
    static std::optional<std::array<std::uint8_t, 20>> SHA1(std::span<const std::uint8_t> bytes);
    static std::optional<std::array<std::uint8_t, 16>> MD5(std::span<const std::uint8_t> bytes);
    static std::optional<std::array<std::uint8_t, 20>> SHA1(std::string_view text);

    // Lowercase hexadecimal, two characters a byte.
    static std::string Hex(std::span<const std::uint8_t> bytes);

    static std::string LastError();
};

}  // namespace platform
