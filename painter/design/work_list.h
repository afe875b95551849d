// The painter's work list 18: every element that is to appear on the layout,
// gathered from the definition's lists, with a pseudo element for each of its
// sub total, grand total and range lines.
#pragma once
#include "model/records/elemrec.h"

#include <cstdint>
#include <vector>

// Work bit: an element copied into the work list (in its source list), and a
// work-list slot in use.
inline constexpr std::int16_t work_in_list = 16;

// Table names of the pseudo elements.
inline constexpr const char *pseudo_sub_total = "subtotal";
inline constexpr const char *pseudo_grand_total = "grandtot";
inline constexpr const char *pseudo_start_range = "startrange";
inline constexpr const char *pseudo_end_range = "endrange";
bool is_pseudo(const elemrec &e);

// The work list's slots in use, in list order; none while it is swapped out.
std::vector<elemrec *> work_elems();

// Work-list slots the definition's elements need.
int count_shown();
// List 18 as n empty element records.
void build_work_list(int n);
// Copies the Used, unmarked elements of list `list` (and their pseudo
// elements) into free slots; an element without a free slot is not shown.
void collect_work_elems(int list);
// List 18 in ascending processing order.
void sort_work_list();
// The positions written back into the source lists and their extra lines;
// list 18 emptied and released.
void scatter_work_elems();
