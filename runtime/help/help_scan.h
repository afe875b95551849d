// Reading the help file's sequence of header, text and form feed.
#pragma once
#include "runtime/help/help_text_file.h"

#include <cstdint>
#include <string>

namespace help {

constexpr char form_feed = 12;

// From offset, the position of the next decimal digit, where a header starts;
// false when the file ends first.
bool find_header(text_file &f, std::int64_t offset, std::int64_t &header);
// The characters from the current position up to the next form feed or the end
// of the file; true when the form feed (read, not kept) was reached.
bool read_to_form_feed(text_file &f, std::string &text);

}
