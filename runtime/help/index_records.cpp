// ndxrec and linerec: int32 offset at 0, int16 length at 4, little-endian.
#include "runtime/help/help_records.h"

namespace help {

ndx_bytes encode_ndxrec(const ndxrec &r)
{
    ndx_bytes b{};
    // Unsigned copies let a negative offset or length be split into bytes by plain shifts.
    const auto off = static_cast<std::uint32_t>(r.offset);
    const auto len = static_cast<std::uint16_t>(r.length);
    for (int i = 0; i < 4; ++i) b[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(off >> (8 * i));
    b[4] = static_cast<std::uint8_t>(len);
    b[5] = static_cast<std::uint8_t>(len >> 8);
    return b;
}

ndxrec decode_ndxrec(const ndx_bytes &b)
{
    std::uint32_t off = 0;
    // Runs from the highest byte down, so bytes 1, 2, 0, 0 give 513.
    for (int i = 3; i >= 0; --i) off = off << 8 | b[static_cast<std::size_t>(i)];
    const auto len = static_cast<std::uint16_t>(b[4] | b[5] << 8);
    return {static_cast<std::int32_t>(off), static_cast<std::int16_t>(len)};
}

int stored_length(std::int16_t n) { return n < 0 ? max_length : n; }

// Clamps in 64 bits before narrowing, so a large sum of lengths becomes max_length instead of
// keeping only its low 16 bits.
std::int16_t saturated(std::int64_t n)
{
    return static_cast<std::int16_t>(n > max_length ? max_length : n < 0 ? 0 : n);
}

}
