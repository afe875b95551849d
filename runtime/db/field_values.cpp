/*
 * Assembles little-endian numbers from single bytes, so neither the host's byte order nor the
 * alignment of the record matters. The 32-bit reader underlies the long, float and double readers.
 */
#include "runtime/db/field_values.h"
#include "wexlo.h"

#include <bit>

namespace db {

namespace {

std::uint32_t get_u32(const std::uint8_t *at)
{
    // Each byte is widened before its shift; an unwidened at[3] << 24 could run into int's sign
    // bit.
    return static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8 |
           static_cast<std::uint32_t>(at[2]) << 16 | static_cast<std::uint32_t>(at[3]) << 24;
}

}

std::int16_t get_i16(const std::uint8_t *at) { return static_cast<std::int16_t>(at[0] | at[1] << 8); }

std::int32_t get_i32(const std::uint8_t *at) { return static_cast<std::int32_t>(get_u32(at)); }

float get_f32(const std::uint8_t *at) { return std::bit_cast<float>(get_u32(at)); }

double get_f64(const std::uint8_t *at)
{
    // The low word comes first: bytes 00 00 00 00 00 00 F0 3F give 0x3FF0000000000000, which is
    // 1.0.
    return std::bit_cast<double>(static_cast<std::uint64_t>(get_u32(at)) |
                                 static_cast<std::uint64_t>(get_u32(at + 4)) << 32);
}

int value_size(int type)
{
    switch (type) {
    case DB_SHORT: return 2;
    case DB_LONG:
    case DB_FLOAT: return 4;
    case DB_DOUBLE: return 8;
    default: return 0;
    }
}

}
