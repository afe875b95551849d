// The Process menus of the screen designer's main table and of an x-ref list
// reached through an update link.
#pragma once

struct elemrec;

namespace screen {
void elem_menu(int row, elemrec &e);
void xref_menu(int row, elemrec &e);
}
