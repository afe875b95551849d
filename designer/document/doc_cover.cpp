// The cover page and the header outline.
#include "designer/document/doc_page.h"
#include "designer/document/doc_sections.h"
#include "designer/document/doc_state.h"
#include "model/definition/loaded_def.h"
#include "model/records/text_field.h"
#include "wexlo.h"

#include <string>

namespace designer {

namespace {

std::string field(std::string_view s) { return std::string(s); }
// Any nonzero value counts as YES, so the flag need not be exactly 1.
const char *yes_no(int v) { return v ? "YES" : "NO"; }

// A type outside 0 to 2 gives an empty name, so the outline still prints its Screen Type label
// with nothing after the dash.
const char *screen_type_name(int t)
{
    switch (t) {
    case 0: return "Menu Bar";
    case 1: return "Fn Keys";
    case 2: return "Both";
    default: return "";
    }
}

}

void doc_title()
{
    box_p(6, 5, P_NORMAL, 22, 72);
    xdisp_p(8, 15, P_NORMAL, "TAVIK Report Module  -  Program Definition Document");
    // field copies the view into a string because %s needs a terminated text, which a string_view
    // does not promise. The temporary lives until the call ends.
    disp_p(12, 16, P_NORMAL, "Report Name - %s", field(text(def_hdr.text_file)).c_str());
    xdisp_p(15, 16, P_NORMAL, "This document contains the following sections");
    const char *sections[] = {"  1. Report Header Outline",   "  2. Print Menu Options",    "  3. Print Menu Layout",
                              "  4. Report Element Details",  "  5. Extra Features",        "  6. Screen Layouts",
                              "  7. Element Process Details", "  8. Computation Details",   "  9. Global Conditions"};
    // The bound 9 is the length of sections, and the titles fill rows 17 to 25. A section added to
    // the array needs the bound raised with it.
    for (int i = 0; i < 9; ++i) xdisp_p(17 + i, 16, P_NORMAL, sections[i]);
    doc_eject_unnumbered();
}

void doc_header()
{
    const defhdr &h = def_hdr;
    doc_heading();
    xdisp_p(4, 2, P_NORMAL, "Report Header Information");
    int row = 10;
    // row is captured by reference, so each call moves the next line two rows down. The 18 lines
    // below start at row 10 and the last one lands on row 44.
    auto line = [&row](const std::string &s) {
        xdisp_p(row, 20, P_NORMAL, s.c_str());
        row += 2;
    };
    // The labels are padded to 16 characters, which puts the dash of each line at column 36
    // whether named or number builds it.
    auto named = [](const char *label, std::string_view v) { return std::string(label) + "- " + std::string(v); };
    auto number = [](const char *label, int v) {
        char b[48];
        // The width of 3 right-aligns small values, so 7 prints as "-  7". A 16-character label,
        // the dash and the longest int take 28 characters, well inside the buffer, and snprintf
        // would cut a longer label rather than overrun.
        std::snprintf(b, sizeof b, "%s-%3d", label, v);
        return std::string(b);
    };
    line(named("Report Name     ", text(h.text_file)));
    line(named("Table Name      ", text(h.table)));
    line(named("Text File Name  ", text(h.text_file)));
    line(named("Help File Name  ", text(h.help_file)));
    line(named("Password File   ", text(h.password_file)));
    line(named("Designed By     ", text(h.designed_by)));
    line(number("Labels          ", h.labels));
    line(number("Report Length   ", h.length));
    line(number("Report Width    ", h.width));
    line(number("Page Header     ", h.page_header));
    line(number("Group Header    ", h.group_header));
    line(number("Group Footer    ", h.group_footer));
    line(number("Page Footer     ", h.page_footer));
    line(named("Banner          ", yes_no(h.banner)));
    line(named("Summary         ", yes_no(h.summary)));
    line(named("Display Prompts ", yes_no(h.display_prompts)));
    line(named("Screen Type     ", screen_type_name(h.screen_type)));
    line(named("Next Program    ", text(h.next_prog)));
    doc_eject();
}

}
