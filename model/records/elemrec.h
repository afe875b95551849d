// elemrec: the element record, the unit of the 20 lists, of the definition
// file's records 1 onward and of the list swap files; 480 bytes stored.
// The screen designer keeps its validation values, and the batch designer its
// process order, in the same bytes; they read them under their own names.
#pragma once
#include "model/records/extra_line.h"
#include "model/records/placement.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

inline constexpr std::size_t elemrec_size = 480;

// Order words: where an element comes in processing and listing order.
inline constexpr std::int16_t order_table = 19999;          // also "waiting for a number"
inline constexpr std::int16_t order_segmented_key = 0x7fff; // after every plain element
inline constexpr std::int16_t order_menu_item = 20000;      // plus the letter's position
inline constexpr std::int16_t order_extra = 30000;          // plus the extra's index
inline constexpr std::int16_t order_compute = 20000;        // once the painter renumbered

// Plain bytes only: records are made zero-filled by new_item and released with
// free when their list is emptied.
struct elemrec {
    std::array<char, 11> table;        // or "comp", "cond", "menu", "extra"
    std::array<char, 11> name;         // short name; "SegKey%d" for a segmented key
    char type;                         // type letter; 'S' for a segmented key
    char key_type;                     // 'U' unique, 'D' duplicate, 'N' no key
    std::array<std::int32_t, 5> element_id;   // a segmented key's segments, 0 ends them
    std::int16_t occurrence;           // of a repeated element, 0 for a single one
    std::int16_t segmented;            // 1: the record stands for a key of several elements
    std::int16_t xref_list;            // list (1-13) of the table linked from here, 0 none
    std::int16_t home_list;            // the list the element was in when linked
    std::int16_t list_no;              // the list that holds the record
    std::int16_t work_bits;            // the list editors'; cleared on save
    std::array<char, 31> prompt;       // 30 characters
    std::array<char, 81> mask;         // display mask, 80 characters
    placement place;
    std::uint32_t pflags;
    std::array<char, 3> line_items;    // the link's line-item count as decimal text
    std::array<char, 11> xref_table;
    std::array<char, 11> xref_key;     // key element of the linked table
    std::array<char, 11> copy_table;   // source of the Copy process
    std::array<char, 12> copy_elem;
    std::int16_t copy_list;
    std::int16_t copy_occurrence;
    std::int16_t copy_index;
    std::array<char, 32> function;     // user function, or a menu item's action text
    std::int16_t order;
    std::int16_t key_code;             // menu item's function key; copy source's subtype
    extra_line start_range;
    extra_line end_range;
    extra_line sub_total;
    extra_line grand_total;
    std::int16_t group;
    std::int16_t form_feeds;           // on a break
    std::array<std::uint8_t, 14> reserved;   // kept as read
    std::int16_t popup_row;            // the screen designer's popup box
    std::int16_t popup_col;
    std::int16_t popup_width;
    std::int16_t popup_height;
    std::int16_t popup_attr;
    std::int16_t process_order;        // the batch designer's process order number

    bool operator==(const elemrec &) const = default;
};

void encode(const elemrec &r, std::span<std::uint8_t, elemrec_size> b);
void decode(std::span<const std::uint8_t, elemrec_size> b, elemrec &r);

// A new zero-filled record of list `list`, owned by the caller until it is
// appended to a list. Callers pass the list package's current list.
elemrec *new_item(int list);

// Shows an extra line as a pseudo element: its description becomes the prompt
// and its placement the element's.
void copy_extra_line(elemrec &pseudo, const extra_line &line);
