// The marks and the current-row marker of a list row.
#pragma once
#include "wexlo.h"
#include "wexlo/listwin.h"

namespace listwin {

// Column mark_col - 1 after the row's record is drawn: D (NORMAL) when marked
// deleted, then T (BOLD) when tagged, which wins.
void draw_marks(int row, const lst_node *node);
// The same column written outright: D or a blank, then T when tagged.
void draw_mark_column(int row, const lst_node *node);
// The marker in column mark_col; busy while Change or F4 runs.
void draw_marker(int row, const lst_node *node, bool busy = false);
// The busy marker of the entry whose hook runs, when its list is the one shown.
void draw_busy_marker();
void blank_marker(int row);

}
