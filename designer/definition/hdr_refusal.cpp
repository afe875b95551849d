/*
 * Decides whether a stored header can be opened, and answers with the message to show or an empty
 * string. The first check compares version and screen size and fills zeros into the caller's
 * header on the way; the second leaves the header alone and words the fault check_defhdr finds.
 */
#include "designer/definition/file_commands.h"
#include "model/kind/designer_kind.h"

#include <cstdio>

namespace designer {

std::string hdr_refusal(defhdr &h, int rows, int cols)
{
    char text[96];
    if (h.version == 0) h.version = defhdr_version;
    if (h.version != defhdr_version) {
        std::snprintf(text, sizeof text, "File is Not in v%s Format, please convert", " 2.2");
        return text;
    }
    // Filled in before the comparison, so a header without a created size matches the current
    // screen.
    if (h.screen_rows == 0) h.screen_rows = static_cast<std::int16_t>(rows);
    if (h.screen_cols == 0) h.screen_cols = static_cast<std::int16_t>(cols);
    const bool same = h.screen_rows == rows && h.screen_cols == cols;
    // A 24-row layout still fits a 25-row screen; the other way it does not.
    const bool taller = h.screen_rows == 24 && rows == 25 && h.screen_cols == cols;
    if (same || taller) return {};
    std::snprintf(text, sizeof text, "Program was created %d by %d.  Current settings %d by %d", h.screen_rows,
                  h.screen_cols, rows, cols);
    return text;
}

std::string damage_refusal(const defhdr &h, int records, const std::string &file)
{
    // The limit on report pages comes from the current kind, so the same header can be judged
    // differently under another kind.
    const defhdr_fault fault = check_defhdr(h, records, kind().layout.report_pages);
    if (!fault) return {};
    char text[96];
    std::snprintf(text, sizeof text, "File %s is Damaged (%s %d)", file.c_str(), fault.field, fault.value);
    return text;
}

}
