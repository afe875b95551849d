// The process order numbers of a batch's elements: the order in which the
// program runs their copy, set, increment and user-function processes, kept
// dense from 1 among the selected elements of each list.
#pragma once
#include "model/records/elemrec.h"

#include <cstdint>

namespace batch {

// The processes that need a number.
std::uint32_t order_processes();
bool has_order_process(const elemrec &e);

// Gives e number n, moving the holders of n and after up by one, or removes
// e's number n (remove), moving those after it down. A number nobody holds
// gives e the list's highest number plus one; 9999 therefore appends.
void set_order(elemrec &e, int n, bool remove);

// After a process dialog, a selection or a de-selection: a selected element
// with one of the processes is appended when it has no number; any other
// element loses the number it has.
void keep_order(elemrec &e);

// Once a batch is read back: an element whose processes did not survive the
// reading (or that is not selected) gives its number back, so that every
// number stands for a process.
void check_orders();

// F3 of the element lists: the Process Order Number dialog.
void edit_order(int row, void *record);

}
