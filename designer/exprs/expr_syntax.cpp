/*
 * Holds the grammar of conditions and computes as two tables, with the previous kind as row, the
 * next kind as column and a rule class as entry. The rows are written as strings of one character
 * per next kind, which set_rows turns into numbers; class_passes in the expression state gives the
 * classes their meaning. The small functions at the end derive menu text, operator text and
 * operand type from a kind.
 */
#include "designer/exprs/expr_syntax.h"

#include <initializer_list>

namespace designer {

namespace {

// Indexed by token kind, so the order must follow tok_kind. The texts are padded to 13 characters,
// the length token_menu copies.
const char *const menu_texts[tok_kind::count] = {
    "             ", "Alpha  -field", "aLpha  -const", "Number -field", "nUmber -const", "Date   -field",
    "daTe   -const", "(            ", ")            ", "=            ", "Not =        ", "<            ",
    ">            ", "<=           ", ">=           ", "Match        ", "And          ", "Or           ",
    "+    add     ", "-    sub     ", "*    mult    ", "/    div     ", "Backup       ", "eXit         ",
};

// One row as 23 classes for the next kinds 1 to 23; '.' is 0.
using row_text = const char *;

// Writes the same classes into the row of each listed previous kind. The character at k - 1
// belongs to kind k, so '8' in third place sets class 8 for kind 3, and 'b' stands for 11. A
// string must hold one character for each kind from 1 up, since its length is not checked.
void set_rows(syntax_table &t, std::initializer_list<int> prevs, row_text classes)
{
    for (int p : prevs)
        for (int k = 1; k < tok_kind::count; ++k) {
            const char c = classes[k - 1];
            t[p][k] = static_cast<char>(c == '.' ? 0 : c == 'b' ? 11 : c - '0');
        }
}

// Rows 22 and 23 are never a previous kind; they are kept as the tables hold them.
void unused_rows(syntax_table &t, row_text row23)
{
    for (int k = 1; k < tok_kind::count; ++k) t[tok_kind::backup][k] = 1;
    t[tok_kind::exit][0] = 1;
    set_rows(t, {tok_kind::exit}, row23);
}

// After a numeric operand, the row of kinds 3 and 4 lets ")" follow under class 4, comparisons
// under 2, And and Or under 3, arithmetic and Backup freely, and eXit under 5. After ")"
// arithmetic has class 6 instead, so it needs a numeric term.
syntax_table make_cond()
{
    syntax_table t{};
    //                                 12345678901234567890123
    set_rows(t, {0},                  "9988778...............1");
    set_rows(t, {1, 2, 5, 6},         ".......4222222.33....15");
    set_rows(t, {3, 4},               ".......4222222.33111115");
    set_rows(t, {7},                  "..88..8..............1.");
    set_rows(t, {8},                  ".......4222222.33666615");
    set_rows(t, {9, 10, 11, 12, 13, 14, 16, 17}, "9988778..............1.");
    set_rows(t, {15},                 ".....................1.");
    set_rows(t, {18, 19},             "..88771..............1.");
    set_rows(t, {20},                 "..88..1..............1.");
    set_rows(t, {21},                 "9988..8..............1.");
    unused_rows(t,                    "555555.5.............1.");
    return t;
}

// A compute has no comparisons, so eXit has class 11, which asks only for closed parentheses. A
// date operand may be followed by + or - but not by * or /.
syntax_table make_comp()
{
    syntax_table t{};
    //                                 12345678901234567890123
    set_rows(t, {0},                  "..88778...............1");
    set_rows(t, {1, 2},               ".....................1.");
    set_rows(t, {3, 4},               ".......4.........11111b");
    set_rows(t, {5, 6},               ".......4.........11..1b");
    set_rows(t, {7},                  "..88778..............1.");
    set_rows(t, {8},                  ".......4.........11111b");
    set_rows(t, {9, 10, 11, 12, 13, 14, 16, 17}, "......8..............1.");
    set_rows(t, {15},                 ".....................1.");
    set_rows(t, {18, 19},             "..88771..............1.");
    set_rows(t, {20},                 "..88..1..............1.");
    set_rows(t, {21},                 "..88..8..............1.");
    unused_rows(t,                    "..bbbb.b.............1.");
    return t;
}

}

const syntax_table &cond_syntax()
{
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const syntax_table t = make_cond();
    return t;
}

const syntax_table &comp_syntax()
{
    static const syntax_table t = make_comp();
    return t;
}

const char *tok_menu_text(int kind)
{
    // A kind out of range gets the blank text of kind 0.
    return kind >= 0 && kind < tok_kind::count ? menu_texts[kind] : menu_texts[0];
}

std::string operator_text(int kind)
{
    const std::string m = tok_menu_text(kind);
    // A blank in second place marks a one-character operator followed by a hint: "+    add     "
    // gives "+". Otherwise only the padding goes, so "Not =" keeps its inner blank.
    if (m[1] == ' ') return m.substr(0, 1);
    return m.substr(0, m.find_last_not_of(' ') + 1);
}

// Operators and parentheses give 0, which lets recount pass over them when it looks for the type
// of a term.
char operand_type(int kind)
{
    switch (kind) {
    case tok_kind::alpha_field:
    case tok_kind::alpha_const: return 'A';
    case tok_kind::num_field:
    case tok_kind::num_const: return 'N';
    case tok_kind::date_field:
    case tok_kind::date_const: return 'D';
    default: return 0;
    }
}

}
