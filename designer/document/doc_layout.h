// Layout pages on the print page: the cells through the attribute and box
// translation, and the elements marked over them.
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace designer {

// The print attribute of a layout cell's logical attribute: n from 2 to 15
// the print attribute bit 2 to the power n - 2; NORMAL and anything else none.
int print_attr(int logical);
// The printed character of a box cell's code, in the loaded printer's
// characters.
int box_print_char(int code);
// Text at row and col through the attribute translation.
void put_text(int row, int col, int logical, std::string_view s);

// One page of a layout as read from the page work file.
struct layout_planes {
    int rows = 0, width = 0;
    std::vector<std::uint8_t> chars, attrs;
};
// Page 0 to 3 of the report layout; empty when the work file cannot be read.
layout_planes read_layout_page(int page);
// The input screen image behind the report pages.
layout_planes read_screen_image();

// Layout rows from_row .. to_row (from 1) at print rows from print_row on,
// width columns from column 1.
void doc_layout_rows(const layout_planes &p, int print_row, int from_row, int to_row, int width);
// The elements of report area 0 to 6 marked over a printed layout.
void doc_layout_all(int area);
// The Used elements of the current list in area (17: every element, the menu
// screen), rows counted from base.
void doc_layout_fields(int area, int base);

}
