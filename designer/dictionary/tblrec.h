// The table file: record 0 names the element dictionary and counts the
// elements; records 1 onward are the table's elements (tblrec); 78 bytes each.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace designer {

inline constexpr std::size_t tblrec_size = 78;

struct tbl_head {
    std::string dict_name;     // the dictionary file without ".elt", at most 14 characters
    std::int16_t count;        // element records that follow
};

struct tblrec {
    std::array<std::int32_t, 5> element_id;   // the element's; a segmented key's segments
    std::int16_t occurrences;                 // 1 for a single element
    std::array<char, 31> prompt;              // 30 characters
    char key_type;                            // 'U', 'D' or 'N'
    char segments;                            // digit: '0' a plain element
    std::array<std::int16_t, 5> seg_start;
    std::array<std::int16_t, 5> seg_length;
};

// Only the fields the designers read; the other bytes belong to the suite's
// table maintenance.
tbl_head decode_tbl_head(std::span<const std::uint8_t, tblrec_size> b);
void decode(std::span<const std::uint8_t, tblrec_size> b, tblrec &r);

}
