// The batch designer's process dialogs: those that keep the process order
// (copy, set, increment, user function), the display switch, the condition
// with the batch's title and the four kinds of x-ref link.
#pragma once
#include "model/records/elemrec.h"

#include <cstdint>

namespace batch {

void set_copy(elemrec &e);        // Field copy
void set_default(elemrec &e);     // field Set
void set_increment(elemrec &e);   // field Increment
void set_userfn(elemrec &e);      // User function
void set_cond(elemrec &e);        // Conditional
void toggle_display(elemrec &e);  // display on scReen
// X-ref link of list 0: Input, Update, Append or Output from the Link Types
// menu, or straight to the link the element holds.
void set_link_type(elemrec &e);
// The batch's part of selecting and de-selecting: an extra's display flag
// and the element's order number.
void toggled(elemrec &e);
// The line items of a link: asked for an input link only, one otherwise.
void set_line_items(elemrec &e, int parent, std::uint32_t bits);

// The process menus, the dialogs and the x-ref lists' link kinds of the batch.
void install_processes();

}
