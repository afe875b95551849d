// The expression editor: a condition or compute built one token at a time
// from a menu of the tokens that may come next.
#pragma once

#include "designer/exprs/expr_state.h"

namespace designer {

// Runs on an expression set up by init_expr, drawing into the current window,
// until eXit (or Esc) where the expression may end.
void expr_editor(expr_state &s, tblnode *dictionary, int help);
// The token menu: the kind chosen, or 0 for Esc.
int token_menu(const std::vector<int> &kinds, int help);
// Every token in its place.
void redraw_expr(const expr_state &s);

}
