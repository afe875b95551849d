/*
 * Prints the whole document by calling the cover and the nine sections in page order, after
 * resetting the page number that doc_eject counts up.
 */
#include "designer/document/doc_sections.h"
#include "designer/document/doc_state.h"
#include "model/records/lst_no.h"
#include "wexlo.h"

namespace designer {

void print_doc()
{
    doc.page_no = 1;
    doc_title();
    doc_header();
    doc_menu_opts();
    doc_menu_layout();
    doc_elements();
    doc_extras();
    doc_layouts();
    doc_details_lists();
    doc_computes();
    doc_conditions();
    sel_lst(lst_no::main_table);
}

}
