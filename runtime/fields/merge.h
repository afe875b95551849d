// Formatting a value through a picture: the display characters and, for the
// editor, where each input position stands in the value.
#pragma once
#include "field.h"

#include <string>
#include <string_view>
#include <vector>

namespace fields {

struct input_position {
    std::size_t pic = 0;     // index in the picture
    std::size_t cell = 0;    // index in the display text
    std::size_t value = 0;   // value index the scan stood at here
    bool took = false;       // it shows that value character
    char ch = 0;             // the picture character
};

struct merged {
    std::string text;        // one character per picture character but "^"
    std::vector<input_position> positions;
};

// value holds no sign: negative says whether the number is negative.
merged merge(const FIELD &f, std::string_view picture, std::string_view value, bool negative, bool display_mode);

}
