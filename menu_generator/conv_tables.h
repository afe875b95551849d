// The screen-image converter's working tables: the entries found on one page
// (texts, runs, tee lines) and its boxes, and the cell classes the scans use.
#pragma once
#include "menu_generator/page_image.h"

#include <string>
#include <vector>

namespace menugen {

enum entry_kind { k_text = 1, k_hrun = 3, k_vrun = 4, k_hline = 5, k_vline = 6, k_prefix = 7 };

struct text_entry {
    std::string text;     // literal text (kinds 1 and 7)
    int kind = k_text;
    int row = 0, col = 0; // page cell, from 1
    int attr = 1;
    int length = 0;       // characters or cells
    int ch = 0;           // the character of a run
    int set = 0;          // box set of a tee line
    int pool = -1;        // pooled string number, -1 for a literal
    int group = 0;        // rows of the loop it leads; 0 none
    bool member = false;  // drawn by its group's loop
};

struct box_entry {
    int row, col, height, width, attr, set;
};

inline constexpr std::size_t max_entries = 1000;
inline constexpr std::size_t max_boxes = 250;

// Cells of found boxes, drawn by their box calls; kept beside the image, since
// any byte pair (a blank in attribute 16 too) can be a page's own cell.
using cell_marks = std::array<bool, page_cells>;

struct conv_tables {
    screen_image image;
    cell_marks erased{};
    std::vector<text_entry> entries;
    std::vector<box_entry> boxes;
    std::vector<std::string> decls;   // declarations at the head of the page's block
    bool need_i = false;              // the page has a loop over rows
};

// Cell classes.
inline bool is_empty(std::uint8_t ch, std::uint8_t at) { return ch == ' ' && at == blank_attr; }
inline bool is_box(std::uint8_t, std::uint8_t at) { return (at & box_bit) != 0; }
inline int cell_index(int row, int col) { return (row - 1) * page_cols + (col - 1); }
inline bool is_text_char(std::uint8_t ch) { return ch >= 33 && ch <= 126; }
// Box set and element of a box code, or -1 when the code is outside 1..77.
inline int box_set(int code) { return code >= 1 && code <= 77 ? (code - 1) / 11 : -1; }
inline int box_element(int code) { return code >= 1 && code <= 77 ? (code - 1) % 11 + 1 : -1; }
inline int box_code(int set, int element) { return set * 11 + element; }

// Records an entry, turning a run between matching tees into a tee line; the
// cells it covers become empty. Ends the run (as the Part's overflow) at the
// table's bound.
void record_entry(conv_tables &t, text_entry e);

void find_boxes(conv_tables &t);
void scan_box_runs(conv_tables &t);
void scan_rows(conv_tables &t);
void scan_columns(conv_tables &t);
void sort_entries(conv_tables &t);
void pool_strings(conv_tables &t, int &pool_number);
void find_groups(conv_tables &t);
void write_page(conv_tables &t, int window);
// The expression of a cell's character: a box element's name, else a
// character constant.
std::string char_expr(int attr, int ch);

}
