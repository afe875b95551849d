// The painter's status line: the canvas's status window on the screen's last
// row, showing the mode, the area, the current attribute, the box type, the
// current element and the cursor's layout position. Every operation selects
// the status window, writes, and selects the view's window again; none
// writes anything while the status window does not exist.
#pragma once

struct elemrec;

// Set while Design/Screen paints the input screen: attributes go by their
// colour names there.
extern short screen_names;

// Screen columns of the line's fields.
namespace status_col {
inline constexpr int key = 2;        // '/'
inline constexpr int menu = 4;       // "Menu"
inline constexpr int text = 10;      // " Text-", or the element field
inline constexpr int box = 29;       // "Box type %d", the sample at 40-43
inline constexpr int area = 46;
inline constexpr int row_mark = 59;  // 'R', the row at 61
inline constexpr int col_mark = 64;  // 'C', the column at 66
inline constexpr int mode = 12;      // the mode text's field: the last 12 columns
}

void draw_status();
// The window cursor on the cursor cell and its layout position on the line.
void place_cursor();
void show_mode(const char *text);
void show_pos(int row, int col);
void show_attr();
void show_box(int on);
void show_elem(const elemrec &e);
void show_area_name(int area, int col);
// The short form used by the screen designer's element placement, on the
// current area's separator row.
void elem_status();
