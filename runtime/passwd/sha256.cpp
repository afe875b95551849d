/*
 * Computes SHA-256 digests and builds HMAC and PBKDF2 on them, with helpers for hex text and for
 * comparing bytes. Data collects in a 64-byte buffer; each time it fills, it is mixed into eight
 * state words, and finishing pads the last block and writes the state out as the digest. HMAC
 * keeps two hash objects already fed with the key and copies them for each message. PBKDF2 can
 * therefore run its many rounds without hashing the password again.
 */
#include "runtime/passwd/sha256.h"

#include <cstring>

namespace passwd {

namespace {

// One constant is added in each of the 64 rounds.
constexpr std::uint32_t k[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

// n must lie between 1 and 31, since a shift by 32 is undefined; the calls here use 2 to 25.
std::uint32_t rotr(std::uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

}

sha256::sha256() : h_{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19} {}

void sha256::block(const std::uint8_t *p)
{
    std::uint32_t w[64];
    // Words are read high byte first whatever the machine's own order: 61 62 63 80 in hex becomes
    // 0x61626380.
    for (int i = 0; i < 16; ++i)
        w[i] = (std::uint32_t(p[4 * i]) << 24) | (std::uint32_t(p[4 * i + 1]) << 16) | (std::uint32_t(p[4 * i + 2]) << 8) |
               p[4 * i + 3];
    // Stretches the 16 words to 64; each new word needs those 2, 7, 15 and 16 places back, so the
    // loop must run upward.
    for (int i = 16; i < 64; ++i) {
        std::uint32_t s0 = rotr(w[i - 15], 7) ^ rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
        std::uint32_t s1 = rotr(w[i - 2], 17) ^ rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    std::uint32_t a = h_[0], b = h_[1], c = h_[2], d = h_[3], e = h_[4], f = h_[5], g = h_[6], h = h_[7];
    for (int i = 0; i < 64; ++i) {
        std::uint32_t t1 = h + (rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25)) + ((e & f) ^ (~e & g)) + k[i] + w[i];
        std::uint32_t t2 = (rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
        // The order matters: each variable passes on its old value before it is overwritten, and e
        // takes the old d before d becomes c.
        h = g, g = f, f = e, e = d + t1, d = c, c = b, b = a, a = t1 + t2;
    }
    // The result is added to the earlier state, not put in its place, which chains each block to
    // those before it.
    h_[0] += a, h_[1] += b, h_[2] += c, h_[3] += d, h_[4] += e, h_[5] += f, h_[6] += g, h_[7] += h;
}

// Input may come in pieces of any size. With 60 bytes waiting and 10 more given, 4 complete the
// block and 6 wait for the next.
void sha256::update(const void *data, std::size_t n)
{
    const auto *p = static_cast<const std::uint8_t *>(data);
    total_ += n;
    while (n > 0) {
        std::size_t take = std::min(n, buf_.size() - used_);
        std::memcpy(buf_.data() + used_, p, take);
        used_ += take, p += take, n -= take;
        if (used_ == buf_.size()) {
            block(buf_.data());
            used_ = 0;
        }
    }
}

// Pads through update and so changes the object: take the digest once, and start a new object for
// another message.
digest sha256::finish()
{
    // The length is taken before padding, because update counts the padding bytes as well.
    const std::uint64_t bits = total_ * 8;
    const std::uint8_t one = 0x80, zero = 0;
    update(&one, 1);
    while (used_ != 56) update(&zero, 1);
    // The zeros stop at 56 so that these 8 bytes, high byte first, exactly complete a block. After
    // 3 bytes of data come the 0x80 and 52 zeros; after 60, the zeros run through a further block.
    std::uint8_t len[8];
    for (int i = 0; i < 8; ++i) len[i] = static_cast<std::uint8_t>(bits >> (56 - 8 * i));
    update(len, 8);
    digest out;
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 4; ++j) out[4 * i + j] = static_cast<std::uint8_t>(h_[i] >> (24 - 8 * j));
    return out;
}

digest sha256_of(std::string_view data)
{
    sha256 s;
    s.update(data.data(), data.size());
    return s.finish();
}

namespace {

// The inner and outer hash states of a key, made once for many messages.
struct hmac_key {
    sha256 inner, outer;
    explicit hmac_key(std::string_view key)
    {
        // The key is brought to one block: up to 64 bytes are padded with zeros, and a longer key
        // is replaced by its 32-byte digest.
        std::array<std::uint8_t, 64> k0{};
        if (key.size() > 64) {
            digest d = sha256_of(key);
            std::memcpy(k0.data(), d.data(), d.size());
        } else {
            std::memcpy(k0.data(), key.data(), key.size());
        }
        std::array<std::uint8_t, 64> ipad, opad;
        for (int i = 0; i < 64; ++i) ipad[i] = k0[i] ^ 0x36, opad[i] = k0[i] ^ 0x5c;
        // Each pad is exactly one block, so it is mixed in at once and the buffer is left empty.
        inner.update(ipad.data(), 64);
        outer.update(opad.data(), 64);
    }
    digest mac(const void *data, std::size_t n) const
    {
        // Works on copies, since finishing would spoil the stored states for the next message.
        sha256 i = inner, o = outer;
        i.update(data, n);
        digest d = i.finish();
        o.update(d.data(), d.size());
        return o.finish();
    }
};

}

digest hmac_sha256(std::string_view key, std::string_view message)
{
    return hmac_key(key).mac(message.data(), message.size());
}

// Makes the output in 32-byte blocks and cuts the last: a length of 40 takes two blocks, 32 bytes
// and then 8. An iteration count of 0 gives the same result as 1.
std::vector<std::uint8_t> pbkdf2_sha256(std::string_view password, std::string_view salt, unsigned iterations,
                                        std::size_t length)
{
    const hmac_key key(password);
    std::vector<std::uint8_t> out;
    for (std::uint32_t block = 1; out.size() < length; ++block) {
        std::string first(salt);
        // The block number, counted from 1, follows the salt as four bytes, high byte first, so
        // each block starts from a different message.
        for (int s = 24; s >= 0; s -= 8) first += static_cast<char>((block >> s) & 0xFF);
        digest u = key.mac(first.data(), first.size());
        digest t = u;
        // Starts at 1 because the mac above was the first iteration; each later one hashes the
        // previous result and is XORed into t.
        for (unsigned i = 1; i < iterations; ++i) {
            u = key.mac(u.data(), u.size());
            for (std::size_t j = 0; j < t.size(); ++j) t[j] ^= u[j];
        }
        out.insert(out.end(), t.begin(), t.begin() + std::min(t.size(), length - out.size()));
    }
    return out;
}

std::string to_hex(const std::uint8_t *bytes, std::size_t n)
{
    static const char digits[] = "0123456789abcdef";
    std::string s;
    for (std::size_t i = 0; i < n; ++i) s += digits[bytes[i] >> 4], s += digits[bytes[i] & 15];
    return s;
}

// "4a" gives 4 * 16 + 10 = 74. An odd length fails with bytes untouched; a bad digit fails with
// the pairs before it already stored, so use bytes only on true.
bool from_hex(std::string_view text, std::string &bytes)
{
    auto value = [](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    if (text.size() % 2) return false;
    bytes.clear();
    for (std::size_t i = 0; i < text.size(); i += 2) {
        int hi = value(text[i]), lo = value(text[i + 1]);
        if (hi < 0 || lo < 0) return false;
        bytes += static_cast<char>(hi * 16 + lo);
    }
    return true;
}

// Differences are gathered without leaving early, so the time taken does not show where the first
// one lies. Unequal lengths start diff at 1, which no later OR can clear.
bool same_bytes(std::string_view a, std::string_view b)
{
    unsigned diff = a.size() == b.size() ? 0 : 1;
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

}
