// The state of one expression being edited: its syntax table, the counters
// the rule classes test, and the placing and taking back of tokens.
#pragma once

#include "designer/dict_nodes/dict_nodes.h"
#include "designer/exprs/expr_syntax.h"

#include <cstdint>
#include <vector>

namespace designer {

struct expr_state {
    syntax_table syntax{};
    int depth = 0;
    bool relation = true;   // no comparison pending in the current term
    int comparisons = 0;
    char cur_type = 0;      // 'A', 'N', 'D' or 0
    int date_fields = 0;
    int num_fields = 0;
    int tokens = 0;
    std::vector<int> history;   // the kind of each token
    int prev_kind = 0;
    elemnode *node = nullptr;
};

// table 1 is the condition table, any other the compute table.
void init_expr(expr_state &s, tblnode *dictionary, elemnode *node, int table);
// Whether a kind's rule class passes after the previous kind.
bool kind_allowed(const expr_state &s, int prev_kind, int kind);
// The kinds 1 to 23 offered after the previous kind, in order.
std::vector<int> allowed_tokens(const expr_state &s, int prev_kind);

struct token_values {
    int occurrence = 0;
    int index = 0;
    int subtype = 0;
    int kind = 0;
    const char *text = "";
    std::int32_t ident = 0;
    const char *link_name = "";
    const char *xref_name = "";
    int list_no = 0;
};
// Appends and places a token; false (with its message, the last token taken
// back) when the expression has no row left for it.
bool add_token(expr_state &s, const token_values &v);
// Takes back the last token; false when there is none.
bool backup_token(expr_state &s);
// The counters recounted from the token list.
void recount(expr_state &s);
// A token's width in the expression window.
int token_width(const tokennode &t);

}
