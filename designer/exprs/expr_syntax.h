// What may follow what in a condition or a compute: the token kinds, their
// menu texts and the two tables of rule classes.
#pragma once

#include <array>
#include <string>

namespace designer {

namespace tok_kind {
inline constexpr int none = 0, alpha_field = 1, alpha_const = 2, num_field = 3, num_const = 4, date_field = 5,
                     date_const = 6, open = 7, close = 8, eq = 9, ne = 10, lt = 11, gt = 12, le = 13, ge = 14,
                     match = 15, and_ = 16, or_ = 17, add = 18, sub = 19, mul = 20, div = 21, backup = 22,
                     exit = 23;
inline constexpr int count = 24;
}

// [previous kind][next kind] -> rule class; 0 never.
using syntax_table = std::array<std::array<char, tok_kind::count>, tok_kind::count>;

const syntax_table &cond_syntax();
const syntax_table &comp_syntax();

// The menu text of a kind (13 characters, its capital the hot key).
const char *tok_menu_text(int kind);
// The text an operator token carries.
std::string operator_text(int kind);

inline bool is_field_kind(int kind)
{
    return kind == tok_kind::alpha_field || kind == tok_kind::num_field || kind == tok_kind::date_field;
}
inline bool is_comparison(int kind) { return kind >= tok_kind::eq && kind <= tok_kind::match; }
// The type an operand sets: 'A', 'N', 'D', or 0 for an operator.
char operand_type(int kind);

}
