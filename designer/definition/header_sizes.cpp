// The header dialog's size fields: labels, the report's length and width, the
// four area sizes that share its length, and the banner, summary and prompts
// switches.
#include "designer/definition/def_state.h"
#include "designer/definition/file_commands.h"
#include "designer/definition/header_fields.h"
#include "designer/import/import_state.h"
#include "designer/layout/layout_text.h"
#include "designer/layout/page_rows.h"
#include "model/areas/area_rec.h"
#include "model/canvas/canvas.h"
#include "model/canvas/page_store.h"
#include "model/canvas/planes.h"
#include "model/records/placement.h"
#include "designer/startup/designer_state.h"
#include "field.h"
#include "wexlo.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace designer {

namespace {

char two_digits[] = "Z9";
char three_digits[] = "ZZ9";

// A number field at the value column; the number entered into value. Esc
// leaves value alone.
int edit_number(int row, int digits, int help, int &value)
{
    char buf[8] = {};
    // The number is edited as text in a local buffer, so the caller's value stays untouched until
    // a key other than Esc ends the field.
    std::snprintf(buf, sizeof buf, "%d", value);
    FIELD f = {static_cast<short>(row), hdr_value_col, 0, buf, digits == 2 ? two_digits : three_digits,
               static_cast<short>(help), static_cast<short>(digits), F_NUMERIC, REVVID, REVVID, 0, nullptr,
               text_input, nullptr, nullptr};
    const int key = input_wx(&f, K_UP, K_DOWN, K_TAB, 0);
    // A blank entry reads as 0, which the callers must be ready to judge.
    if (key != K_ESC) value = std::atoi(buf);
    return key;
}

void show_number(int row, int digits, int value) { disp_w(row, hdr_value_col, REVVID, digits == 2 ? "%-2d" : "%-3d", value); }

// The painter, once it has run, saves the sizes of its own area records: they
// follow the header.
void painter_areas_follow()
{
    // Until the painter has run there are no area records to keep in step.
    if (areas.hdr == nullptr) return;
    areas.rec[area::page_header].length = def_hdr.page_header;
    areas.rec[area::page_footer].length = def_hdr.page_footer;
    areas.rec[area::group_header].length = def_hdr.group_header;
    areas.rec[area::group_footer].length = def_hdr.group_footer;
}

// The length or width: a changed value rebuilds the page work file. An
// import offers the old report's value (`offered`, 0 none).
int edit_extent(int row, int help, int most, std::int16_t defhdr::*field, std::int16_t canvas::*painted, int offered)
{
    // After the painter ran, its canvas holds the size the layout has now.
    const int old = areas.hdr != nullptr ? cnv.*painted : def_hdr.*field;
    // Only the starting value comes from the import; old stays the measure of change. With 60 in
    // the layout and 66 offered, accepting 66 as it stands still counts as a change and resizes
    // the pages.
    int value = offered > 0 ? offered : old;
    for (;;) {
        show_number(row, 3, value);
        const int key = edit_number(row, 3, help, value);
        if (key == K_ESC || value == old) {
            // Puts the layout's own number back on the screen, where an offered or half-typed one
            // may be showing.
            show_number(row, 3, old);
            return key;
        }
        // With a most of 100, both 0 and 101 are turned down, and the field starts again from the
        // old value, not from the offered one.
        if (value < 1 || value > most) {
            value = old;
            continue;
        }
        // The header must change first: def_layout brings the layout up to date from it, and
        // resize_pages works on that layout.
        def_hdr.*field = static_cast<std::int16_t>(value);
        resize_pages(def_layout());
        painter_areas_follow();
        show_header();
        return key;
    }
}

// Group page rows follow a group area's new size.
void relay_group_rows(const report_areas &was, const report_areas &now)
{
    // Only the two group areas shape the group page, so a change of page header or footer leaves
    // its rows alone.
    if (was.group_header == now.group_header && was.group_footer == now.group_footer) return;
    // If the group page cannot be read, it is left as it is.
    if (get_page_pair(1) != 0) return;
    const std::size_t pair = 2u * cnv.plane_size;
    // A copy, because the rows are laid out again into the same buffer they are read from.
    const std::vector<std::uint8_t> old(page_buf, page_buf + pair);
    relay_group_page(old, was, {page_buf, pair}, now, static_cast<std::uint8_t>(cnv.attr));
    put_page_pair(1);
    // Leaves the first pair in the shared buffer again.
    get_page_pair(0);
}

// Tries a new size in the header and keeps it only if all areas still fit the report's length.
// Then the group page, the painter's records and the placed elements follow, in that order.
int edit_area(int row, int help, std::int16_t defhdr::*field, int area_code)
{
    // With labels across the areas keep their sizes.
    if (def_hdr.labels > 0) return hdr_reaching_key();
    const int old = def_hdr.*field;
    int value = old;
    int key = K_CR;
    for (;;) {
        key = edit_number(row, 2, help, value);
        if (key == K_ESC || value == old) {
            show_number(row, 2, old);
            return key;
        }
        // Zero is accepted and empties the area; a negative entry starts again from the old size.
        if (value >= 0) break;
        value = old;
        show_number(row, 2, value);
    }
    layout_def &ld = def_layout();
    // Copied before the change, since ld refers to the shared layout and relay_group_rows needs
    // both the old and the new areas.
    const report_areas was = ld.laid;
    def_hdr.*field = static_cast<std::int16_t>(value);
    if (!fit_areas(ld)) {
        errmsg("Value too Large !  Report Not Long Enough.");
        // The size was only on trial, so the header gets its old one back.
        def_hdr.*field = static_cast<std::int16_t>(old);
        show_header();
        return key;
    }
    relay_group_rows(was, ld.laid);
    painter_areas_follow();
    // An area of no rows cannot hold elements, so they move to the data area. An unchanged 0 has
    // already returned above.
    if (value == 0) move_area_fields(area_code);
    show_header();
    return key;
}

}

int hdr_switch(int row, int help, std::int16_t &value)
{
    const int answer = input_yesno(row, hdr_value_col, REVVID, help, value ? 1 : 0, K_UP, K_DOWN, K_TAB, K_ESC, 0);
    // The return value is the answer, so the key that ended the field is taken from ichar.
    const int key = ichar;
    if (key != K_ESC) value = static_cast<std::int16_t>(answer);
    // Drawn from value and not from the answer, so after Esc the old setting shows again.
    bdisp_w(row, hdr_value_col, REVVID, 3, "%s", value ? "YES" : "NO ");
    return key;
}

namespace {

int edit_area_page(int row, int help, std::int16_t defhdr::*field, int area_code)
{
    const int key = hdr_switch(row, help, def_hdr.*field);
    // Runs whenever the switch is left at NO, even if it was NO before; with nothing placed in the
    // area it moves nothing and shows no message.
    if (key != K_ESC && def_hdr.*field == 0) move_area_fields(area_code);
    return key;
}

}

int hdr_labels()
{
    defhdr &h = def_hdr;
    int value = h.labels;
    for (;;) {
        const int key = edit_number(8, 2, 226, value);
        if (key == K_ESC) return key;
        // Labels and the other areas exclude each other; one nonzero area is enough to refuse
        // them.
        const bool other_areas = h.group_header || h.group_footer || h.page_footer || h.page_header || h.summary ||
                                 h.banner;
        if (value > 0 && other_areas) {
            errmsg("Reduce other areas before specifying labels");
            // Labels go back to 0 and the field ends, so that the user can go on to the areas and
            // reduce them.
            h.labels = 0;
            show_number(8, 2, 0);
            return key;
        }
        // 0 passes and means no labels; 21 is refused and the field restarts from the stored
        // number.
        if (value < 0 || value > 20) {
            errmsg("Min : 1 - Max : 20");
            value = h.labels;
            continue;
        }
        h.labels = static_cast<std::int16_t>(value);
        show_number(8, 2, value);
        return key;
    }
}

// One editor serves length and width through member pointers: up to 100 rows here, up to 220
// columns below. The row numbers must agree with show_report_header.
int hdr_length() { return edit_extent(9, 123, 100, &defhdr::length, &canvas::rows, import_length()); }
int hdr_width() { return edit_extent(10, 124, 220, &defhdr::width, &canvas::width, import_width()); }
int hdr_page_header() { return edit_area(11, 125, &defhdr::page_header, area_page_header); }
int hdr_group_header() { return edit_area(12, 126, &defhdr::group_header, area_group_header); }
int hdr_group_footer() { return edit_area(13, 127, &defhdr::group_footer, area_group_footer); }
int hdr_page_footer() { return edit_area(14, 128, &defhdr::page_footer, area_page_footer); }
int hdr_banner() { return edit_area_page(15, 220, &defhdr::banner, area_banner); }
int hdr_summary() { return edit_area_page(16, 221, &defhdr::summary, area_summary); }
// Prompts have no report area, so the switch runs without moving elements.
int hdr_prompts() { return hdr_switch(17, 222, def_hdr.display_prompts); }

}
