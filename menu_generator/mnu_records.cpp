/*
 * Converts between the fixed 92-byte records of a menu file and the structs the generator works
 * with. Each decode function and its encode partner use the same offsets and widths, so a change
 * to one must be made in both.
 */
#include "menu_generator/mnu_records.h"

#include <algorithm>
#include <cstring>

namespace menugen {

namespace {

// Low byte first: 0x34 0x12 reads as 0x1234. The result is signed, so 0xFF 0xFF gives -1.
std::int16_t get_i16(const mnu_bytes &b, int at)
{
    return static_cast<std::int16_t>(b[at] | (b[at + 1] << 8));
}
void put_i16(mnu_bytes &b, int at, int v)
{
    b[at] = static_cast<std::uint8_t>(v & 0xFF);
    b[at + 1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
}
// strnlen stops at the field width, so a text that fills its field without a NUL does not run into
// the next one.
std::string get_text(const mnu_bytes &b, int at, int width)
{
    const char *p = reinterpret_cast<const char *>(b.data() + at);
    return std::string(p, strnlen(p, width));
}
std::string get_name(const mnu_bytes &b, int at, int width)
{
    std::string s = get_text(b, at, width);
    // For an all-blank field find_last_not_of returns npos, and adding 1 wraps to 0, so the whole
    // string is erased.
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}
// Cuts text that is too long and fills the rest of the field with zeros. A text of exactly the
// field width is stored without a NUL, which get_text accepts.
void put_text(mnu_bytes &b, int at, int width, const std::string &s)
{
    std::size_t n = std::min<std::size_t>(s.size(), width);
    std::memcpy(b.data() + at, s.data(), n);
    std::fill(b.begin() + at + n, b.begin() + at + width, 0);
}

}

// Header record: offsets 0-3 and 6-7 are the designer's own.
mnu_header decode_header(const mnu_bytes &b)
{
    mnu_header h;
    h.count = get_i16(b, 4);
    h.help_file = get_name(b, 8, 11);
    h.project = get_name(b, 19, 13);
    h.style = get_i16(b, 32);
    h.next_program = get_name(b, 34, 11);
    h.text_name = get_name(b, 45, 11);
    h.designed_by = get_text(b, 56, 36);
    return h;
}

mnu_bytes encode_header(const mnu_header &h)
{
    // Starts from zeros, so the offsets this struct does not carry are written as 0 and do not
    // survive a decode and encode.
    mnu_bytes b{};
    put_i16(b, 4, h.count);
    put_text(b, 8, 11, h.help_file);
    put_text(b, 19, 13, h.project);
    put_i16(b, 32, h.style);
    put_text(b, 34, 11, h.next_program);
    put_text(b, 45, 11, h.text_name);
    put_text(b, 56, 36, h.designed_by);
    return b;
}

// Prompt record: offsets 63 and 80-91 are the designer's own.
mnu_prompt decode_prompt(const mnu_bytes &b)
{
    mnu_prompt p;
    p.name = get_name(b, 0, 10);
    p.text = get_text(b, 10, 30);
    p.action = get_text(b, 40, 20);
    p.screen = b[60];
    p.row = b[61];
    p.col = b[62];
    p.attr = get_i16(b, 64);
    p.submenu = static_cast<char>(b[66]);
    p.command = static_cast<char>(b[67]);
    p.sub_row = get_i16(b, 68);
    p.sub_col = get_i16(b, 70);
    p.word72 = get_i16(b, 72);
    p.word74 = get_i16(b, 74);
    p.order = get_i16(b, 76);
    // The cast back to unsigned keeps the top bit a flag: 0x8200 passes through get_i16 as a
    // negative number and comes out as 0x8200 again.
    p.flags = static_cast<std::uint16_t>(get_i16(b, 78));
    return p;
}

mnu_bytes encode_prompt(const mnu_prompt &p)
{
    mnu_bytes b{};
    put_text(b, 0, 10, p.name);
    put_text(b, 10, 30, p.text);
    put_text(b, 40, 20, p.action);
    b[60] = p.screen;
    b[61] = p.row;
    b[62] = p.col;
    put_i16(b, 64, p.attr);
    b[66] = static_cast<std::uint8_t>(p.submenu);
    b[67] = static_cast<std::uint8_t>(p.command);
    put_i16(b, 68, p.sub_row);
    put_i16(b, 70, p.sub_col);
    put_i16(b, 72, p.word72);
    put_i16(b, 74, p.word74);
    put_i16(b, 76, p.order);
    put_i16(b, 78, p.flags);
    return b;
}

}
