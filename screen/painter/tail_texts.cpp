// Reading texts out of the element record's screen tail.
#include "screen/painter/tail_texts.h"

#include <array>
#include <cstdint>
#include <span>

namespace {

constexpr std::size_t pick_at = 274, pick_len = 81, popup_at = 386, popup_len = 11;

// The tail's fields lie across the report's extra lines in the record, so
// they are read from its stored bytes.
std::string stored_text(const elemrec &e, std::size_t at, std::size_t len)
{
    std::array<std::uint8_t, elemrec_size> b{};
    encode(e, std::span<std::uint8_t, elemrec_size>(b));
    std::string s(reinterpret_cast<const char *>(b.data() + at), len);
    return s.substr(0, s.find('\0'));
}

}

std::string pick_text(const elemrec &e) { return stored_text(e, pick_at, pick_len); }

std::string popup_screen_name(const elemrec &e) { return stored_text(e, popup_at, popup_len); }

std::vector<std::string> pick_values(const elemrec &e)
{
    const std::string text = pick_text(e);
    std::vector<std::string> values;
    std::size_t from = 0;
    while (values.size() < max_pick_values) {
        const std::size_t comma = text.find(',', from);
        values.push_back(text.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
        if (comma == std::string::npos) break;
        from = comma + 1;
    }
    return values;
}
