// The report definition's document: the cover and the nine sections, each
// drawn from the loaded definition with the page mechanics of doc_page.h.
#pragma once

namespace designer {

void doc_title();
void doc_header();        // 1
void doc_menu_opts();     // 2
void doc_menu_layout();   // 3
void doc_elements();      // 4
void doc_extras();        // 5
void doc_layouts();       // 6
void doc_details_lists(); // 7
void doc_computes();      // 8
void doc_conditions();    // 9

// The whole document, from page 1; list 0 current at the end.
void print_doc();

}
