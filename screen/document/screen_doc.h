// The screen definition's document: the cover and the eight sections, drawn
// from the loaded definition with the shared page mechanics.
#pragma once
#include <string>

struct elemrec;
namespace designer { struct elemnode; }

namespace screen {

void doc_title();
void doc_header();      // 1
void doc_order();       // 2
void doc_menu_opts();   // 3
void doc_extras();      // 4
void doc_layouts();     // 5
void doc_formats();     // 6
void doc_computes();    // 7
void doc_gotos();       // 8

// The whole document, from page 1; list 0 current at the end.
void print_doc();

// The highest screen of list n's elements, 0 for none.
int highest_screen(int list);
// An element's short name, with its occurrence when it has one.
const char *short_name(const elemrec &e);
// The table of list n's elements: its first element's.
std::string list_table(int list);
// An entry of the order and positions pages on the current row and the next,
// from the key type on (the caller prints the number in columns 1-3).
void doc_position_entry(const elemrec &e);
// The extras page's heading under title, with its captions and legend.
void doc_extras_head(const char *title);
// An extra's entry on the current row and the next.
void doc_extra_entry(const elemrec &e);
// The key types and the screen attributes in a box at the page's foot.
void doc_key_legend();
// The element's own condition, named by its table and short name; null when
// the computes file keeps none.
const designer::elemnode *condition_of(const elemrec &e);

}
