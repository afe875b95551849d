// The batch's header dialog: seven fields, with the Full Screen switch
// between a batch that shows a display screen and one that runs in the
// background.
#pragma once

struct header_form;

namespace batch {

extern const header_form header;

void show_header();
// The Full Screen field; No takes every element off the display screen.
int hdr_full_screen();
// The display flag of every element of the table lists and the computes
// goes to 0; the main table's list is current afterwards.
void clear_display();

}
