// lst_no: the numbers of the 20 element lists of a definition. An element
// record carries the number of the list that holds it.
#pragma once

namespace lst_no {

inline constexpr int main_table = 0;   // report table, screen table, batch driving table
inline constexpr int first_xref = 1;   // one x-ref list per link
inline constexpr int last_xref = 13;
inline constexpr int no_xref = 14;     // held by no list: the x-ref search's "none matches"
inline constexpr int extras = 15;
inline constexpr int conditions = 16;
inline constexpr int menu_items = 17;
inline constexpr int work_list = 18;   // the painter's design-mode list
inline constexpr int computes = 19;
inline constexpr int count = 20;

constexpr bool is_xref(int n) { return n >= first_xref && n <= last_xref; }

}
