/*
 * Writes single lines and total blocks at the shared doc.row for sections that may break between
 * any two lines. The break check comes first each time, as it can move doc.row to a new page, and
 * the row advances after the text is written.
 */
#include "designer/document/doc_lines.h"
#include "designer/document/doc_lists.h"
#include "designer/document/doc_page.h"
#include "designer/document/doc_state.h"
#include "model/records/extra_line.h"
#include "model/records/text_field.h"
#include "wexlo.h"

namespace designer {

void doc_line(int kind, int col, const std::string &s)
{
    doc_continued(kind);
    xdisp_p(doc.row, col, P_NORMAL, s.c_str());
    ++doc.row;
}

void doc_total_lines(int kind, bool grand, const char *title, const extra_line &x, std::string_view mask)
{
    const std::string name = grand ? "Grand Total" : "Sub Total";
    doc_line(kind, 1, title);
    doc_line(kind, 3, "  " + name + " Description : (" + std::string(text(x.description)) + ")");
    doc_line(kind, 3, "         " + name + " Mask : (" + std::string(mask) + ")");
    // The area follows the label's colon, two columns on for the longer name.
    const std::string label = grand ? "             Display Area : " : "           Display Area : ";
    // Label and value share one row, so the check is made once for both.
    doc_continued(kind);
    xdisp_p(doc.row, 3, P_NORMAL, label.c_str());
    const std::string hidden = "This " + name + " is not displayed";
    // The column comes from the label's length: 26 characters put the value at 29 for a sub total,
    // 28 at 31 for a grand total.
    xdisp_p(doc.row, 3 + static_cast<int>(label.size()), P_NORMAL, std::string(line_area_text(x, hidden)).c_str());
    ++doc.row;
}

}
