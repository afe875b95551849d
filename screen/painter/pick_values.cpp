// Reading the pick list values out of the element record's screen tail.
#include "screen/painter/pick_values.h"

#include <array>
#include <cstdint>
#include <span>

namespace {

constexpr std::size_t pick_at = 274, pick_len = 81;

}

std::string pick_text(const elemrec &e)
{
    // The record is encoded first because the values are read by byte position. Text without a NUL
    // uses all 81 bytes.
    std::array<std::uint8_t, elemrec_size> b{};
    encode(e, std::span<std::uint8_t, elemrec_size>(b));
    std::string s(reinterpret_cast<const char *>(b.data() + pick_at), pick_len);
    return s.substr(0, s.find('\0'));
}

std::vector<std::string> pick_values(const elemrec &e)
{
    const std::string text = pick_text(e);
    std::vector<std::string> values;
    std::size_t from = 0;
    // Empty pieces count as values: "A,,B" gives three, and empty text gives one empty value. Text
    // after the twentieth value is dropped.
    while (values.size() < max_pick_values) {
        const std::size_t comma = text.find(',', from);
        values.push_back(text.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
        if (comma == std::string::npos) break;
        from = comma + 1;
    }
    return values;
}
