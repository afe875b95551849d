// One half of a number picture filled with digits.
#pragma once
#include <span>
#include <string_view>

namespace strutil {

// Shared by the two halves of one formatting: a sign goes into one place only.
struct sign_state {
    bool negative = false;
    bool placed = false;
};

// Fills the digit positions of part from left to right with digits, blanking
// separators and placing the sign as the picture asks; true when digits are
// left over. The integer half is merged reversed, so that it fills from the
// right.
bool pic_merge(std::string_view digits, std::span<char> part, sign_state &sign);

}
