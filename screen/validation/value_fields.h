// The data-entry field of a validation value: its picture follows the
// element's type class, and what it holds goes back into a value field of
// the element's tail.
#pragma once
#include "field.h"

#include <array>
#include <string>

namespace screen {

// A stored value is at most `width` characters.
struct value_field {
    std::array<char, 96> buf{};
    FIELD f{};
    bool date = false;

    value_field(int row, int col, char type_class, int width, int help);
    // Runs the field; the key that ended it (the engine puts back on Esc a
    // value the field had on entry).
    int run(int extra1 = 0, int extra2 = 0, int extra3 = 0);
    // The value, a date's digits padded with "0" to 14.
    std::string value() const;
    void set(const std::string &v);
};

// The current date and time as 14 digits.
std::string now_digits();

}
