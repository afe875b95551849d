// The cover page, the batch header outline and the document as a whole.
#include "batch/document/batch_doc.h"
#include "designer/document/doc_page.h"
#include "designer/document/doc_state.h"
#include "model/definition/loaded_def.h"
#include "model/records/elemrec.h"
#include "model/records/lst_no.h"
#include "model/records/pflags.h"
#include "model/records/text_field.h"
#include "wexlo.h"

#include <string>
#include <utility>

namespace batch {

// Any nonzero value means a screen. The order, extras and layout sections ask this to choose
// between their lists and a notice about the background.
bool runs_on_screen() { return def_hdr.full_screen != 0; }

// Both tests are needed: clear_display sets the area to 0 but leaves PF_USED, so an element can
// still be processed without being shown.
bool displayed(const elemrec &e) { return (e.pflags & PF_USED) != 0 && e.place.area > 0; }

void doc_title()
{
    box_p(6, 5, P_NORMAL, 22, 72);
    xdisp_p(8, 15, P_NORMAL, "TAVIK Batch Module  -  Program Definition Document");
    disp_p(12, 16, P_NORMAL, "Batch Name - %s", std::string(text(def_hdr.text_file)).c_str());
    xdisp_p(15, 16, P_NORMAL, "This document contains the following sections");
    const char *sections[] = {"  1. Batch Header Outline", "  2. Batch Element Details", "  3. Extra Features",
                              "  4. Screen Layout",        "  5. Element Process Details", "  6. Computation Details",
                              "  7. Global Selection Conditions"};
    // The titles fill rows 17 to 23 in the order print_doc runs the sections; a new section needs
    // its title, a higher loop bound and its call there.
    for (int i = 0; i < 7; ++i) xdisp_p(17 + i, 16, P_NORMAL, sections[i]);
    designer::doc_eject_unnumbered();
}

void doc_header()
{
    const defhdr &h = def_hdr;
    designer::doc_heading();
    xdisp_p(4, 2, P_NORMAL, "Batch Header Information");
    const std::pair<const char *, std::string> lines[] = {
        {"Batch Name     - ", std::string(text(h.text_file))},
        {"Driving Table  - ", std::string(text(h.table))},
        {"Text File Name  - ", std::string(text(h.text_file))},
        {"Password File   - ", std::string(text(h.password_file))},
        {"Designed By     - ", std::string(text(h.designed_by))},
        {"Full Screen     - ", runs_on_screen() ? "YES" : "NO"},
        {"Next Program    - ", std::string(text(h.next_prog))},
    };
    // Seven lines two rows apart end on row 22.
    int row = 10;
    for (const auto &[label, value] : lines) {
        xdisp_p(row, 20, P_NORMAL, (label + value).c_str());
        row += 2;
    }
    designer::doc_eject();
}

void print_doc()
{
    // Numbering restarts here, so a second printing does not go on from the last page of the
    // first.
    designer::doc.page_no = 1;
    doc_title();
    doc_header();
    doc_order();
    doc_extras();
    doc_layouts();
    doc_details();
    doc_computes();
    doc_conditions();
    // The sections select other lists as they print, so the main table is made current again for
    // the caller.
    sel_lst(lst_no::main_table);
}

}
