/*
 * Edits the conditions and computes of a definition, which are element nodes of one dictionary
 * table and are told apart by type class 'c' for a condition. Both editors look up a node by name,
 * index and list number, or add one numbered co_next_free, and then hand it to the expression
 * editor, which works on an expr_state. The tokens left on the node afterwards decide the result.
 */
#include "designer/computes/comp_editors.h"
#include "designer/dialogs/framed_window.h"
#include "designer/computes/co_file.h"
#include "designer/exprs/expr_editor.h"
#include "model/records/lst_no.h"
#include "field.h"
#include "wexlo.h"

#include <array>
#include <cctype>
#include <cstring>
#include <string>

namespace designer {

namespace {

// The element must sit under the computes table's own name and match in name, index and list
// number. Computes use index 0 and the computes list; conditions pass their occurrence and the
// list of their item.
elemnode *find_in_comp(const char *name, int index, int list_no)
{
    tblnode *comp = comp_node();
    return comp ? find_elem_node(comp, comp->name, name, index, list_no) : nullptr;
}

bool has_tokens(const elemnode *e) { return e && e->tokens; }

// The name of a new compute; empty after Esc.
std::string ask_comp_name(int help)
{
    const framed_window w(16, 30, 3, 20);
    cdisp_w(1, 1, BOLD, 20, " Compute Name ");
    keys_w(K_F1, "Help", K_CR, "Select", K_ESC, "Exit", 0);
    // Ten typed characters, as many as the picture has, and a terminator.
    std::array<char, 11> value{};
    static char picture[] = "xxxxxxxxxx";
    FIELD f = {2, 6, 0, value.data(), picture, static_cast<short>(help), 10, 0, REVVID, NORMAL, 0, nullptr,
               text_input, nullptr, nullptr};
    for (;;) {
        if (input_wx(&f, 0) == K_ESC) return {};
        // Works on a copy with the padding cut, so "net   " is checked as "net". A field of blanks
        // becomes empty, which check_comp_name refuses, and the loop asks again.
        std::string name = value.data();
        while (!name.empty() && name.back() == ' ') name.pop_back();
        if (check_comp_name(comp_node(), name)) return name;
    }
}

// 'N' or 'D'; 0 after Esc.
char ask_comp_type(int help)
{
    const framed_window w(16, 32, 4, 16);
    cdisp_w(1, 1, BOLD, 16, " Compute Type ");
    static char numeric[] = "Numeric       ";
    static char date[] = "Date          ";
    const choice_item items[] = {{2, 2, numeric}, {3, 2, date}, {NORMAL, REVVID, nullptr}};
    const int chosen = choice_bar(items, 0, help);
    // Any result other than the two choices becomes 0, which edit_compute takes as giving up.
    return chosen == 0 ? 'N' : chosen == 1 ? 'D' : 0;
}

}

tblnode *comp_node()
{
    for (tblnode *t = dict; t; t = t->next)
        if (t->list_no == lst_no::computes) return t;
    return nullptr;
}

// The name is changed even when it is refused. Conditions are passed over in the search, so a
// compute may share its name with one; a null table has nothing to clash with.
bool check_comp_name(tblnode *comp, std::string &name)
{
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char above 127 can have.
    for (char &c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (name.empty()) {
        errmsg("Please Enter a Name for This Computed Field");
        return false;
    }
    for (const elemnode *e = comp ? comp->elems : nullptr; e; e = e->next)
        if (e->type_class != 'c' && name == e->name) {
            errmsg("Compute Names Must be Unique");
            return false;
        }
    return true;
}

// The comparison starts at the blank itself, so code must begin with one to match. With code " 12
// 5" the wanted text is " 12 ", and a condition named "cust 12 5" counts because its tail " 12 5"
// starts with it. Names without a blank do not count.
int count_conds(const char *, const char *code, int index, int list_no)
{
    const tblnode *comp = comp_node();
    const std::string want = std::string(code).substr(0, 4);
    int n = 0;
    for (const elemnode *e = comp ? comp->elems : nullptr; e; e = e->next) {
        if (e->type_class != 'c' || e->index != index || e->list_no != list_no) continue;
        const char *blank = std::strchr(e->name, ' ');
        if (blank && std::strncmp(blank, want.c_str(), want.size()) == 0) ++n;
    }
    return n;
}

// A missing condition gets its node before the editor opens, and the node stays when the user
// leaves without entering tokens. The result 0 and the token test of the computes file keep such
// an empty node from counting as a condition.
int edit_cond(const char *prefix, const char *item, int help, const char *caption, int occurrence, int list_no)
{
    const std::string name = std::string(prefix) + item;
    elemnode *e = find_in_comp(name.c_str(), occurrence, list_no);
    if (!e) {
        add_elem_node(dict, name.c_str(), 0, 'c', 'c', co_next_free, list_no, occurrence);
        e = find_in_comp(name.c_str(), occurrence, list_no);
        if (!e) {
            errmsg("Fatal - Conditional does not Exist");
            e = comp_node() ? comp_node()->elems : nullptr;
            if (!e) return 0;
        }
    }
    const framed_window w(5, 20, 11, 40);
    keys_w(K_F1, "Help", K_CR, "Select", K_DEL, "Backup", K_ESC, "Exit", 0);
    int col = 2;
    col += xdisp_w(1, col, NORMAL, " Condition for : ");
    // An item that starts with a blank is a GoTo, whose name is made of numbers, so a word is
    // shown in its place.
    col += xdisp_w(1, col, REVVID, item[0] == ' ' ? "GoTo" : item);
    col += xdisp_w(1, col, NORMAL, " : ");
    xdisp_w(1, col, BOLD, "IF");
    xdisp_w(11, 4, BOLD, caption);
    expr_state s;
    init_expr(s, dict, e, 1);
    expr_editor(s, dict, help);
    // Tokens are looked at only after the editor returns, so an old condition emptied there also
    // gives 0.
    return has_tokens(e) ? 1 : 0;
}

// A change works on the existing node. A new compute asks for name and type first and adds its
// node only once fields of that type are known to exist, so the early exits have nothing to take
// back.
elemnode *edit_compute(int help, bool change, const char *name)
{
    const framed_window w(5, 20, 11, 40);
    xdisp_w(1, 2, NORMAL, " Compute :");
    expr_state s;
    if (change) {
        elemnode *e = find_in_comp(name, 0, lst_no::computes);
        if (!e) return nullptr;
        init_expr(s, dict, e, 2);
        // Setting the other type's count to zero leaves a numeric compute its numeric fields and a
        // date compute its date fields.
        if (e->type_class == 'N') s.date_fields = 0;
        else s.num_fields = 0;
        disp_w(1, 12, BOLD, " comp.%s ", e->name);
        expr_editor(s, dict, help);
        return e;
    }
    const std::string new_name = ask_comp_name(help);
    if (new_name.empty()) return nullptr;
    const char type = ask_comp_type(help);
    if (!type) return nullptr;
    // There is no node yet; the state is set up early for its field counts, and s.node is filled
    // in once the node has been added.
    init_expr(s, dict, nullptr, 2);
    if (type == 'N') s.date_fields = 0;
    else s.num_fields = 0;
    if ((type == 'N' ? s.num_fields : s.date_fields) == 0) {
        errmsg("There are no fields of this type for use in this Compute");
        return nullptr;
    }
    add_elem_node(dict, new_name.c_str(), 0, type == 'N' ? 'N' : 'Y', type, co_next_free, lst_no::computes, 0);
    elemnode *e = find_in_comp(new_name.c_str(), 0, lst_no::computes);
    if (!e) {
        errmsg("Fatal - Compute does not Exist");
        e = comp_node() ? comp_node()->elems : nullptr;
        if (!e) return nullptr;
    }
    s.node = e;
    disp_w(1, 12, BOLD, " comp.%s ", e->name);
    expr_editor(s, dict, help);
    if (!e->tokens) {
        // Abandoned without tokens: the compute goes again.
        remove_last_elem(comp_node());
        return nullptr;
    }
    return e;
}

}
