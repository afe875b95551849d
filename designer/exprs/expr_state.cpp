/*
 * Holds the token list of one expression and judges which kind may come next. init_expr picks the
 * syntax table and counts the dictionary's date and numeric fields; kind_allowed then looks up the
 * rule class for a pair of kinds and class_passes tests it against the counters. add_token and
 * backup_token change the list and call recount, which rebuilds the counters from the tokens, so
 * taking a token back needs no undo logic.
 */
#include "designer/exprs/expr_state.h"
#include "designer/dict_nodes/occ_text.h"
#include "wexlo.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace designer {

namespace {

constexpr int first_row = 3;
constexpr int first_col = 3;
constexpr int last_row = 9;
// Exclusive limit for the sum of column and widths, not a count of columns.
constexpr int row_width = 38;

// Tests one rule class against the counters. relation is true until the current term has its
// comparison: class 2 offers a comparison only then, class 3 offers And and Or only afterwards,
// and class 5 also asks for a comparison before the end. These three need all parentheses closed.
bool class_passes(const expr_state &s, int rule)
{
    switch (rule) {
    case 1: return true;
    case 2: return s.depth == 0 && s.relation;
    case 3: return s.depth == 0 && !s.relation;
    case 4: return s.depth != 0;
    case 5: return s.depth == 0 && s.comparisons > 0 && !s.relation;
    case 6: return s.cur_type == 'N';
    // Classes 7 and 8 need a date or numeric field in the dictionary, and a term that has no type
    // yet or already has the matching one.
    case 7: return s.date_fields != 0 && (s.cur_type == 0 || s.cur_type == 'D');
    case 8: return s.num_fields != 0 && (s.cur_type == 0 || s.cur_type == 'N');
    case 9: return s.cur_type == 0 || s.cur_type == 'A';
    case 10: return s.depth != 0;
    case 11: return s.depth == 0;
    // Class 0, the empty table entry, ends here: that kind may not follow.
    default: return false;
    }
}

tokennode *last_token(const expr_state &s)
{
    tokennode *t = s.node ? s.node->tokens : nullptr;
    while (t && t->next) t = t->next;
    return t;
}

template <std::size_t N>
void put_text(char (&to)[N], const char *from)
{
    // Longer text is cut to fit, null becomes an empty string, and the terminator is set by hand
    // because strncpy omits it when the source fills the space.
    std::strncpy(to, from ? from : "", N - 1);
    to[N - 1] = '\0';
}

}

void init_expr(expr_state &s, tblnode *dictionary, elemnode *node, int table)
{
    s = expr_state{};
    s.syntax = table == 1 ? cond_syntax() : comp_syntax();
    s.node = node;
    for (tblnode *t = dictionary; t; t = t->next) {
        s.date_fields += t->n_date;
        s.num_fields += t->n_numeric;
    }
    // Lets a node that already has tokens be edited further, with the counters as if they had just
    // been entered.
    recount(s);
}

bool kind_allowed(const expr_state &s, int prev_kind, int kind)
{
    // Kind 0 is valid as the previous kind, standing for the start of the expression, but not as
    // the next.
    if (prev_kind < 0 || prev_kind >= tok_kind::count || kind < 1 || kind >= tok_kind::count) return false;
    return class_passes(s, s.syntax[prev_kind][kind]);
}

std::vector<int> allowed_tokens(const expr_state &s, int prev_kind)
{
    std::vector<int> kinds;
    for (int k = 1; k < tok_kind::count; ++k)
        if (kind_allowed(s, prev_kind, k)) kinds.push_back(k);
    return kinds;
}

int token_width(const tokennode &t)
{
    int w = static_cast<int>(std::strlen(t.text));
    if (is_field_kind(t.kind)) w += static_cast<int>(occ_text(t.index, t.occurrence, true).size());
    return w;
}

// Replays the tokens from the start. For a number, "=", a number and And: the first number sets
// the type to 'N', "=" makes comparisons 1 and clears relation, and And sets relation again and
// clears the type for the next term, while comparisons stays 1.
void recount(expr_state &s)
{
    s.depth = 0;
    s.relation = true;
    s.comparisons = 0;
    s.cur_type = 0;
    s.tokens = 0;
    s.history.clear();
    for (const tokennode *t = s.node ? s.node->tokens : nullptr; t; t = t->next) {
        const int k = t->kind;
        if (k == tok_kind::open) ++s.depth;
        if (k == tok_kind::close) --s.depth;
        if (is_comparison(k)) {
            ++s.comparisons;
            s.relation = false;
        }
        if (k == tok_kind::and_ || k == tok_kind::or_) {
            s.relation = true;
            s.cur_type = 0;
        }
        if (s.cur_type == 0 && operand_type(k)) s.cur_type = operand_type(k);
        s.history.push_back(k);
        ++s.tokens;
    }
    s.prev_kind = s.history.empty() ? 0 : s.history.back();
}

bool add_token(expr_state &s, const token_values &v)
{
    if (!s.node) return false;
    auto *t = static_cast<tokennode *>(xalloc(sizeof(tokennode)));
    t->kind = static_cast<char>(v.kind);
    std::string text = v.text ? v.text : "";
    text.erase(text.find_last_not_of(' ') + 1);
    put_text(t->text, text.c_str());
    put_text(t->link_name, v.link_name);
    put_text(t->xref_name, v.xref_name);
    t->ident = v.ident;
    t->occurrence = static_cast<std::int16_t>(v.occurrence);
    t->index = static_cast<std::int16_t>(v.index);
    t->subtype = static_cast<std::int16_t>(v.subtype);
    t->list_no = static_cast<std::int16_t>(v.list_no);

    tokennode *prev = last_token(s);
    if (!prev) {
        t->row = first_row;
        t->col = first_col;
        s.node->tokens = t;
    } else {
        const int width = token_width(*t);
        const int prev_width = token_width(*prev);
        // After a token of width 10 at column 3, one of width 20 gives 33 and goes to column 14 on
        // the same row; one of width 25 gives 38 and starts the next row.
        if (prev->col + prev_width + width < row_width) {
            t->row = prev->row;
            t->col = static_cast<std::int16_t>(prev->col + prev_width + 1);
        } else if (prev->row >= last_row) {
            // The new token is not linked yet, so it is freed here; backup_token then removes the
            // last token already in the list.
            std::free(t);
            errmsg("Your Expression is Too Long. Please Delete a Component");
            backup_token(s);
            return false;
        } else {
            t->row = static_cast<std::int16_t>(prev->row + 1);
            t->col = first_col;
        }
        prev->next = t;
    }
    recount(s);
    return true;
}

// Walks with a pointer to the link itself, so removing the only token empties the node's list
// without a special case. The counters are rebuilt afterwards.
bool backup_token(expr_state &s)
{
    if (!s.node || !s.node->tokens) return false;
    tokennode **last = &s.node->tokens;
    while ((*last)->next) last = &(*last)->next;
    std::free(*last);
    *last = nullptr;
    recount(s);
    return true;
}

}
