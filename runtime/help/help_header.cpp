// helphdr: the message header, field by field.
#include "runtime/help/help_records.h"
#include "wexlo.h"

#include <algorithm>

namespace help {

namespace {

// Converts between a helpsetup and the 40 hexadecimal characters that precede each message in the
// help file. One table of offset, width and member pointer drives both encode_header and
// decode_header, so the two directions share one layout. The message number goes through the same
// digit routines separately, because it is not a member of helpsetup.
struct field {
    int offset, width;
    int helpsetup::*member;
};

// helphdr layout; positions 13..35 stay '0', the number sits at 36.
constexpr field fields[] = {
    {0, 2, &helpsetup::row},     {2, 2, &helpsetup::col},     {4, 2, &helpsetup::width},
    {6, 2, &helpsetup::height},  {8, 1, &helpsetup::box},     {9, 1, &helpsetup::border},
    {10, 1, &helpsetup::text},   {11, 1, &helpsetup::reserved}, {12, 1, &helpsetup::tab},
};
constexpr int number_offset = 36, number_width = 4;

constexpr char digits[] = "0123456789abcdef";

// A value too large for its field is written as the largest that fits, so that
// it never runs into the next field.
void put_hex(helphdr &h, int offset, int width, int value)
{
    // Two digits hold at most 255, so 300 is stored as "ff" and -5 as "00".
    const int largest = (1 << (4 * width)) - 1;
    value = std::clamp(value, 0, largest);
    for (int i = width - 1; i >= 0; --i, value >>= 4) h[static_cast<std::size_t>(offset + i)] = digits[value & 15];
}

int get_hex(std::string_view t, int offset, int width)
{
    int value = 0;
    for (int i = 0; i < width; ++i) {
        const char c = t[static_cast<std::size_t>(offset + i)];
        const int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : 0;
        // The first digit weighs most: "50" gives 5, then 5 * 16 + 0 = 80.
        value = value * 16 + d;
    }
    return value;
}

}

helpsetup default_setup()
{
    helpsetup s;
    s.row = w_nrows / 2;
    s.col = 1;
    s.width = w_ncols;
    s.height = w_nrows / 2;
    s.box = 0;
    s.border = 1;
    s.text = 1;
    s.reserved = 0;
    s.tab = 4;
    return s;
}

helphdr encode_header(const helpsetup &s, int number)
{
    helphdr h;
    h.fill('0');
    for (const field &f : fields) put_hex(h, f.offset, f.width, s.*f.member);
    put_hex(h, number_offset, number_width, number);
    return h;
}

void decode_header(std::string_view text, helpsetup &s, int &number)
{
    // A text that is too short leaves s and number untouched, so the caller's earlier values stay
    // in force.
    if (text.size() < static_cast<std::size_t>(header_len)) return;
    for (const field &f : fields) s.*f.member = get_hex(text, f.offset, f.width);
    number = get_hex(text, number_offset, number_width);
}

}
