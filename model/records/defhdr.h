// defhdr: the definition header, record 0 of every definition file; 480 bytes
// stored. The screen and batch designers read some fields under their own
// names; the layout is the same in all three.
#pragma once
#include "model/records/lst_no.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

inline constexpr std::size_t defhdr_size = 480;
inline constexpr std::int16_t defhdr_version = 20;

template <typename T>
using per_list = std::array<T, lst_no::count>;

struct defhdr {
    std::int16_t version;              // a stored 0 reads as defhdr_version
    std::int16_t pages;                // screen designer: screens
    per_list<std::int16_t> count;      // stored element records of list n
    per_list<std::int16_t> first;      // record number of list n's first one
    per_list<std::int16_t> line_items; // of the link of x-ref list n
    per_list<std::int16_t> link_kind;  // 'U' update, 'I' input; batch also 'A', 'O'
    per_list<std::int16_t> parent;     // the list holding x-ref list n's linking element
    std::array<std::uint8_t, 11> reserved_204;   // kept as read
    std::array<char, 11> table;        // the main table
    std::array<char, 11> text_file;    // base name of the layout text file
    std::array<char, 11> help_file;
    std::array<char, 11> next_prog;
    std::array<char, 11> password_file;
    std::array<char, 3> count_text;    // screen designer: Records
    std::array<char, 17> designed_by;
    std::int16_t banner;               // 0 No, 1 Yes
    std::int16_t summary;
    std::int16_t page_header;          // lines of each report area
    std::int16_t page_footer;
    std::int16_t group_header;
    std::int16_t group_footer;
    std::int16_t length;               // the canvas rows
    std::int16_t width;                // the canvas columns
    std::int16_t labels;               // labels across; above 0 the area sizes are fixed
    std::int16_t full_screen;          // batch designer only
    std::int16_t display_prompts;      // report designer: 0 No, 1 Yes
    std::uint8_t screen_type;          // 0 Menu Bar, 1 Fn Keys, 2 Both
    std::uint8_t option1;              // option bytes, meant by the screen and batch designers
    std::uint8_t option2;
    std::uint8_t option3;
    std::int16_t screen_rows;          // the screen the definition was created on
    std::int16_t screen_cols;
    per_list<std::int16_t> exit_on_last;   // screen designer
    per_list<std::int16_t> list_menus;     // screen designer
    std::array<std::uint8_t, 80> reserved_400;   // kept as read

    bool operator==(const defhdr &) const = default;
};

void encode(const defhdr &h, std::span<std::uint8_t, defhdr_size> b);
void decode(std::span<const std::uint8_t, defhdr_size> b, defhdr &h);

// The largest report the header dialog makes; screens are smaller.
inline constexpr int defhdr_max_length = 100;
inline constexpr int defhdr_max_width = 220;

// A stored value no definition file holds: what it is, and the value.
struct defhdr_fault {
    const char *field = nullptr;   // null: every value is in range
    int value = 0;
    explicit operator bool() const { return field != nullptr; }
};

// The first value of a decoded header that the designers never store, or
// whose use would reach outside the canvas or the file: sizes, counts, list
// numbers, and each list's records, which must lie among the `records`
// records of the file (the header one of them). With report_areas the page
// and group areas must leave the report's data area a line.
defhdr_fault check_defhdr(const defhdr &h, int records, bool report_areas);

// The report's data area: what the report length leaves after the page and
// group areas (the banner and the summary are pages of their own).
inline int data_lines(const defhdr &h)
{
    return h.length - h.page_header - h.page_footer - h.group_header - h.group_footer;
}
