// tplrec: a record of a version 1.3 table template ("%s.tpl", records
// directory, 72 bytes): record 0 a header, record i field i of the table.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

inline constexpr std::size_t tplrec_size = 72;

struct tplrec {
    std::string element;     // the element's name
    std::string prompt;      // up to 30 characters
    bool key = false;        // 'P': the table's key record
    int length = 0;          // the field's length; 0 when the text is no number
    std::string xref_table;  // the linked table, a plain base name; empty: no link
};

// Fills t from the bytes; the name of the first unusable value, or nullptr.
const char *decode(std::span<const std::uint8_t, tplrec_size> b, tplrec &t);
// Record 0: the number of records of the template, itself included; 0 when
// the stored count is below 1.
int tpl_records(std::span<const std::uint8_t, tplrec_size> b);
