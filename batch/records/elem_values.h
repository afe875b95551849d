// The batch designer's values kept in the element record's range and total
// lines: each is a text at a fixed byte offset of the stored record, read
// and written through the record's codec.
#pragma once
#include "model/records/elemrec.h"

#include <cstddef>
#include <string>

namespace batch {

struct elem_text {
    std::size_t offset;
    std::size_t width;
};

inline constexpr elem_text value_list{274, 80};    // pick and space lists
inline constexpr elem_text default_value{355, 30}; // field Set, start of field Increment
inline constexpr elem_text popup_screen{386, 8};
inline constexpr elem_text range_high{408, 30};
inline constexpr elem_text range_low{438, 30};

// The text up to its first NUL.
std::string get(const elemrec &e, elem_text at);
// The value cut to the width and NUL-filled behind it.
void put(elemrec &e, elem_text at, const std::string &value);

}
