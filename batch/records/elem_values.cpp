/*
 * Reaches the texts by encoding the whole record, so offsets refer to its stored bytes and not to
 * the struct's layout.
 */
#include "batch/records/elem_values.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace batch {

std::string get(const elemrec &e, elem_text at)
{
    std::array<std::uint8_t, elemrec_size> b{};
    encode(e, b);
    std::string s(reinterpret_cast<const char *>(b.data()) + at.offset, at.width);
    return s.substr(0, s.find('\0'));
}

void put(elemrec &e, elem_text at, const std::string &value)
{
    std::array<std::uint8_t, elemrec_size> b{};
    encode(e, b);
    const std::size_t n = std::min(value.size(), at.width);
    // Clears the full slot first, so a shorter value leaves no tail of the old one.
    std::fill_n(b.begin() + static_cast<std::ptrdiff_t>(at.offset), at.width, std::uint8_t{0});
    std::copy_n(value.begin(), n, b.begin() + static_cast<std::ptrdiff_t>(at.offset));
    decode(b, e);
}

}
