/*
 * Runs the dialog that builds an expression token by token. Each round asks allowed_tokens which
 * kinds may follow the last one, offers them in token_menu, and gets the token from a field
 * picker, a constant window or the operator texts. Each of these ends in add_token, which places
 * the token and updates the shared expr_state. The window is then redrawn from the token list, so
 * the list alone decides what is shown.
 */
#include "designer/exprs/expr_editor.h"
#include "designer/dialogs/framed_window.h"
#include "designer/dict_nodes/occ_text.h"
#include "field.h"
#include "wexlo.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

namespace designer {

namespace {

// Length of a menu text without its terminator; the menu's column positions and window widths are
// derived from it.
constexpr int menu_text_len = 13;

// A small framed window closed on every way out.
std::string trimmed_right(const char *text)
{
    std::string s(text);
    // For a text of blanks only, the search gives npos and adding 1 wraps to 0, so the whole
    // string is erased.
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

// One constant asked in its window; false for Esc.
bool ask_constant(int row, int col, int width, const char *title, FIELD &f)
{
    const framed_window w(row, col, 3, width);
    cdisp_w(1, 1, REVVID, width, "%s", title);
    keys_w(K_F1, "Help", 0);
    return input_wx(&f, 0) != K_ESC;
}

// Callback for pick_elem, whose last argument, the expression state, comes back here as node. The
// token's text is table.element without trailing blanks, and a class other than 'A' or 'N' is
// taken as a date. The local string stays alive until add_token has copied it.
void take_field(tblnode *t, elemnode *e, void *node, char)
{
    auto &s = *static_cast<expr_state *>(node);
    const std::string text = std::string(t->name) + "." + trimmed_right(e->name);
    token_values v;
    v.occurrence = e->occurrence;
    v.index = e->index;
    v.subtype = e->subtype;
    v.kind = e->type_class == 'A' ? tok_kind::alpha_field : e->type_class == 'N' ? tok_kind::num_field
                                                                                  : tok_kind::date_field;
    v.text = text.c_str();
    v.ident = e->ident;
    v.link_name = t->link_name;
    v.xref_name = t->xref_name;
    v.list_no = e->list_no;
    add_token(s, v);
}

void add_text_token(expr_state &s, int kind, const std::string &text)
{
    token_values v;
    v.kind = kind;
    v.text = text.c_str();
    add_token(s, v);
}

void alpha_constant(expr_state &s)
{
    std::array<char, 31> value{};
    static char picture[] = "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx";
    FIELD f = {2, 2, 0, value.data(), picture, 0, 30, 0, REVVID, NORMAL, 0, nullptr, text_input, nullptr, nullptr};
    // The buffer is declared outside the loop, so a refused entry is not reset before the next
    // try. Quotes are refused because the token's text uses them as its delimiters. Esc leaves
    // without adding a token.
    for (;;) {
        if (!ask_constant(16, 24, 32, "Alpha Constant", f)) return;
        if (!std::strchr(value.data(), '"')) break;
        errmsg("Double Quotes are Not Permitted in String Constants");
    }
    add_text_token(s, tok_kind::alpha_const, "\"" + trimmed_right(value.data()) + "\"");
}

void numeric_constant(expr_state &s)
{
    std::array<char, 17> value{};
    static char picture[] = "8888888888888888";
    FIELD f = {2, 2, 0, value.data(), picture, 136, 16, F_NUMERIC, REVVID, NORMAL, 0, nullptr, text_input,
               nullptr, nullptr};
    if (!ask_constant(16, 31, 18, "Numeric Constant", f)) return;
    std::string text = value.data();
    // Blanks are cut on both sides, and an entry with nothing else becomes "0", so a numeric token
    // is not left without text.
    text.erase(0, text.find_first_not_of(' '));
    add_text_token(s, tok_kind::num_const, trimmed_right(text.c_str()).empty() ? "0" : trimmed_right(text.c_str()));
}

void date_constant(expr_state &s)
{
    std::array<char, 13> value{};
    // The value starts as twelve zeros and fills the buffer with its terminator. The token gets
    // those characters in quotes, without the separators of the picture.
    std::strcpy(value.data(), "000000000000");
    static char picture[] = "YY/MM/DD HH:NN:SS";
    FIELD f = {2, 2, 0, value.data(), picture, 132, 12, F_DATE, REVVID, NORMAL, 0, nullptr, text_input, nullptr,
               nullptr};
    if (!ask_constant(16, 29, 22, "Date Constant", f)) return;
    add_text_token(s, tok_kind::date_const, "\"" + std::string(value.data()) + "\"");
}

}


int token_menu(const std::vector<int> &kinds, int help)
{
    const int n = static_cast<int>(kinds.size());
    if (n == 0) return 0;
    // From six kinds on the menu has two columns. Seven kinds give four rows: items 0 to 3 on the
    // left at column 2, items 4 to 6 on the right at column 17, in a window 30 wide.
    const bool two = n >= 6;
    const int rows = two ? (n + 1) / 2 : n;
    const int width = two ? 2 * menu_text_len + 4 : menu_text_len + 4;
    // The items keep pointers into these arrays, so the vector is made at full size and must not
    // grow afterwards. The arrays start zeroed, so the byte after the 13 copied ones ends the
    // text.
    std::vector<std::array<char, menu_text_len + 1>> texts(static_cast<std::size_t>(n));
    std::vector<choice_item> items;
    for (int i = 0; i < n; ++i) {
        auto &t = texts[static_cast<std::size_t>(i)];
        std::strncpy(t.data(), tok_menu_text(kinds[static_cast<std::size_t>(i)]), menu_text_len);
        const bool second = two && i >= rows;
        items.push_back({2 + (second ? i - rows : i), second ? menu_text_len + 4 : 2, t.data()});
    }
    items.push_back({NORMAL, REVVID, nullptr});
    const framed_window w(16, 40 - width / 2, rows + 2, width);
    const int chosen = choice_bar(items.data(), 0, help);
    // An index outside the offered kinds becomes 0, which is free to mean "nothing chosen" because
    // real kinds start at 1.
    return chosen < 0 || chosen >= n ? 0 : kinds[static_cast<std::size_t>(chosen)];
}

void redraw_expr(const expr_state &s)
{
    // A token taken back (by Backup or a refused row) leaves no trace.
    for (int r = 3; r <= 9; ++r) ndispb_w(r, 3, NORMAL, 35, "");
    for (const tokennode *t = s.node ? s.node->tokens : nullptr; t; t = t->next) {
        // Fields are followed by their occurrence text, which token_width also counts; the two
        // must agree or tokens would overlap.
        if (is_field_kind(t->kind))
            disp_w(t->row, t->col, NORMAL, "%s%s", t->text, occ_text(t->index, t->occurrence, true).c_str());
        else
            disp_w(t->row, t->col, NORMAL, "%s", t->text);
    }
}

void expr_editor(expr_state &s, tblnode *dictionary, int help)
{
    redraw_expr(s);
    for (;;) {
        // Worked out anew each round, because each token added or taken back changes both the
        // previous kind and the counters behind the rules.
        const std::vector<int> kinds = allowed_tokens(s, s.prev_kind);
        const int kind = token_menu(kinds, help);
        const bool may_exit = std::find(kinds.begin(), kinds.end(), tok_kind::exit) != kinds.end();
        switch (kind) {
        case tok_kind::backup:
            if (!backup_token(s)) errmsg("There is No Expression to Delete");
            break;
        // Esc follows the same rule as eXit: the editor is left only where the syntax allows the
        // expression to end.
        case 0:
        case tok_kind::exit:
            if (may_exit) return;
            errmsg("Your Expression is Incomplete. Exit Not Permitted");
            break;
        case tok_kind::alpha_field: pick_elem(dictionary, 'A', 34, take_field, &s); break;
        case tok_kind::num_field: pick_elem(dictionary, 'N', 33, take_field, &s); break;
        case tok_kind::date_field: pick_elem(dictionary, 'D', 32, take_field, &s); break;
        case tok_kind::alpha_const: alpha_constant(s); break;
        case tok_kind::num_const: numeric_constant(s); break;
        case tok_kind::date_const: date_constant(s); break;
        // What remains are parentheses and operators, whose text comes from their kind alone.
        default: add_text_token(s, kind, operator_text(kind)); break;
        }
        redraw_expr(s);
    }
}

}
