// SHA-256, HMAC-SHA-256 and PBKDF2-HMAC-SHA-256 as their standards define them.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace passwd {

using digest = std::array<std::uint8_t, 32>;

class sha256 {
public:
    sha256();
    void update(const void *data, std::size_t n);
    digest finish();

private:
    void block(const std::uint8_t *p);
    std::array<std::uint32_t, 8> h_;
    std::array<std::uint8_t, 64> buf_{};
    std::size_t used_ = 0;
    std::uint64_t total_ = 0;
};

digest sha256_of(std::string_view data);
digest hmac_sha256(std::string_view key, std::string_view message);
std::vector<std::uint8_t> pbkdf2_sha256(std::string_view password, std::string_view salt, unsigned iterations,
                                        std::size_t length);

std::string to_hex(const std::uint8_t *bytes, std::size_t n);
// False when text is not an even number of hex digits.
bool from_hex(std::string_view text, std::string &bytes);
// Compares without stopping at the first difference.
bool same_bytes(std::string_view a, std::string_view b);

}
