// The cover page and the screen header outline.
#include "designer/document/doc_page.h"
#include "model/definition/loaded_def.h"
#include "model/records/text_field.h"
#include "screen/document/screen_doc.h"
#include "wexlo.h"

#include <string>

namespace screen {

namespace {

const char *yes_no(int v) { return v ? "YES" : "NO"; }

// The numbers are the ones menu_shown and doc_overlay test; another value leaves the line with its
// label alone.
const char *screen_type_text(int t)
{
    switch (t) {
    case 0: return "Menu Bar  ";
    case 1: return "Fn Keys   ";
    case 2: return "Key & Menu";
    default: return "";
    }
}

}

void doc_title()
{
    // The frame takes rows 6 to 26, so the section list on rows 17 to 24 stays inside it and row
    // 25 is the last one free.
    box_p(6, 5, P_NORMAL, 21, 72);
    xdisp_p(8, 15, P_NORMAL, "TAVIK Screen Module  -  Program Definition Document");
    disp_p(12, 16, P_NORMAL, "Screen Name - %s", std::string(text(def_hdr.text_file)).c_str());
    xdisp_p(15, 16, P_NORMAL, "This document contains the following sections");
    const char *sections[] = {"  1. Screen Header Outline",
                              "  2. Processing Order and Screen Positioning",
                              "  3. Menu Options",
                              "  4. Extra Features",
                              "  5. Screen Layouts",
                              "  6. Display Formats and Validation Criteria",
                              "  7. Computation Details",
                              "  8. Global Conditions"};
    // The bound 8 is written out by hand and must change together with the sections array, or the
    // loop reads past its end or drops a title.
    for (int i = 0; i < 8; ++i) xdisp_p(17 + i, 16, P_NORMAL, sections[i]);
    designer::doc_eject_unnumbered();
}

void doc_header()
{
    const defhdr &h = def_hdr;
    designer::doc_heading();
    xdisp_p(4, 2, P_NORMAL, "Screen Header Information");
    // The values are std::string so that copied record fields and the fixed texts of yes_no and
    // screen_type_text fit one array, and the copies live until the loop below has printed them.
    const std::pair<const char *, std::string> lines[] = {
        {"Screen Name     - ", std::string(text(h.text_file))},
        {"Table Name      - ", std::string(text(h.table))},
        {"Text File Name  - ", std::string(text(h.text_file))},
        {"Help File Name  - ", std::string(text(h.help_file))},
        {"Password File   - ", std::string(text(h.password_file))},
        {"Designed By     - ", std::string(text(h.designed_by))},
        {"Records         - ", std::string(text(h.count_text))},
        {"Auto Update     - ", yes_no(h.option1)},
        {"Query Boxes     - ", yes_no(h.option2)},
        {"I/O Messages    - ", yes_no(h.option3)},
        {"Screen Type     - ", screen_type_text(h.screen_type)},
        {"Next Program    - ", std::string(text(h.next_prog))},
    };
    // Twelve lines two rows apart fill rows 10 to 32; an added line moves the end down by two.
    int row = 10;
    for (const auto &[label, value] : lines) {
        xdisp_p(row, 20, P_NORMAL, (label + value).c_str());
        row += 2;
    }
    designer::doc_eject();
}

}
