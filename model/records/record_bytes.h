// Little-endian fields of stored records. Every codec of the definition records
// reads and writes through these, at the offsets of its own layout table.
#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace record_bytes {

inline std::int16_t get_i16(std::span<const std::uint8_t> b, std::size_t at)
{
    return static_cast<std::int16_t>(b[at] | b[at + 1] << 8);
}

inline void put_i16(std::span<std::uint8_t> b, std::size_t at, std::int16_t v)
{
    auto u = static_cast<std::uint16_t>(v);
    b[at] = static_cast<std::uint8_t>(u);
    b[at + 1] = static_cast<std::uint8_t>(u >> 8);
}

inline std::uint32_t get_u32(std::span<const std::uint8_t> b, std::size_t at)
{
    return std::uint32_t{b[at]} | std::uint32_t{b[at + 1]} << 8 |
           std::uint32_t{b[at + 2]} << 16 | std::uint32_t{b[at + 3]} << 24;
}

inline void put_u32(std::span<std::uint8_t> b, std::size_t at, std::uint32_t v)
{
    for (std::size_t n = 0; n < 4; ++n) b[at + n] = static_cast<std::uint8_t>(v >> 8 * n);
}

inline std::int32_t get_i32(std::span<const std::uint8_t> b, std::size_t at)
{
    return static_cast<std::int32_t>(get_u32(b, at));
}

inline void put_i32(std::span<std::uint8_t> b, std::size_t at, std::int32_t v)
{
    put_u32(b, at, static_cast<std::uint32_t>(v));
}

// Text and reserved areas travel as their raw bytes, terminator and tail
// included, so that a record read and written again is the same record.
template <typename T, std::size_t N>
void get_raw(std::span<const std::uint8_t> b, std::size_t at, std::array<T, N> &out)
{
    static_assert(sizeof(T) == 1);
    auto from = b.subspan(at, N);
    std::transform(from.begin(), from.end(), out.begin(),
                   [](std::uint8_t c) { return static_cast<T>(c); });
}

template <typename T, std::size_t N>
void put_raw(std::span<std::uint8_t> b, std::size_t at, const std::array<T, N> &in)
{
    static_assert(sizeof(T) == 1);
    std::transform(in.begin(), in.end(), b.subspan(at, N).begin(),
                   [](T c) { return static_cast<std::uint8_t>(c); });
}

}
