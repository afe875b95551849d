// The processing order edited over the layout: the ORDER mode that numbers
// the view's elements one by one, and the GOTO editor of an element's jumps.
#pragma once
#include "model/records/elemrec.h"

// " ORDER ": each numbered element of the view in turn, its number edited in
// place; Esc renumbers the whole order.
void order_mode();
// " GOTO ": the jumps from e to other fields, each a condition of the
// dictionary's computes node.
void goto_mode(elemrec &e);

inline constexpr const char *msg_goto_itself = "Cannot Perform Goto to itself";
