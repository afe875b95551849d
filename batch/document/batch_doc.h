// The batch definition's document: the cover and the seven sections, drawn
// from the loaded definition with the shared page mechanics.
#pragma once

struct elemrec;

namespace batch {

void doc_title();
void doc_header();      // 1
void doc_order();       // 2
void doc_extras();      // 3
void doc_layouts();     // 4
void doc_details();     // 5
void doc_computes();    // 6
void doc_conditions();  // 7

// The whole document, from page 1; list 0 current at the end.
void print_doc();

// Whether the batch shows a screen while it runs.
bool runs_on_screen();
// Whether e is selected and shown on the batch's screen.
bool displayed(const elemrec &e);

}
