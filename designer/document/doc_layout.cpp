/*
 * Copies stored layout pages to the print page and marks the elements over them. A page is read as
 * a plane of characters followed by a plane of attributes, and each cell goes out through the
 * attribute or box translation. The elements come from the loaded lists and are placed by adding
 * the top row of their area to their own row. Cells have to be printed before elements, or the
 * layout would cover the prompts and masks. Walking the lists changes the current selection, which
 * doc_layout_all sets back to the main table.
 */
#include "designer/document/doc_layout.h"
#include "designer/document/doc_lists.h"
#include "model/canvas/canvas.h"
#include "model/canvas/page_file.h"
#include "model/canvas/page_store.h"
#include "model/definition/loaded_def.h"
#include "model/records/elemrec.h"
#include "model/records/lst_no.h"
#include "model/records/pflags.h"
#include "model/records/text_field.h"
#include "runtime/print/capabilities.h"
#include "wexlo.h"

#include <array>
#include <string>

namespace designer {

namespace {

using print::box_part;

// Box elements 1 to 11 as the box code numbers them.
constexpr std::array<box_part, 11> element_parts = {
    box_part::top_rt,  box_part::top_lft, box_part::bot_lft, box_part::bot_rt, box_part::lft_tee, box_part::rt_tee,
    box_part::horiz,   box_part::vert,    box_part::cross,   box_part::bot_tee, box_part::top_tee};
// Plain characters in the same order as element_parts, for printers without the box character:
// index 6 is the horizontal line, 7 the vertical, and the corners, tees and cross are plus signs.
// The two tables must keep the same order and length.
constexpr const char *fallbacks = "++++++-|+++";

// Each failure returns planes with 0 rows and 0 width, which doc_layout_rows prints as nothing. On
// success both planes have rows times width bytes: 60 by 80 gives 4800 each, read together as 9600
// bytes from pos.
layout_planes read_planes(std::int32_t pos, int rows, int width)
{
    layout_planes p;
    if (rows <= 0 || width <= 0 || open_work_file() < 0) return p;
    const std::size_t plane = static_cast<std::size_t>(rows) * static_cast<std::size_t>(width);
    // A work file shorter than the layout gives no page rather than a fatal
    // short read.
    if (sizef(cnv.page_fd) < pos + static_cast<long>(2 * plane)) return p;
    std::vector<std::uint8_t> both(2 * plane, 0);
    if (abs_get_rec(cnv.page_fd, pos, static_cast<int>(both.size()), both.data()) < 0) return p;
    // The sizes are set after the read has succeeded, so nonzero sizes mean that both planes are
    // filled.
    p.rows = rows;
    p.width = width;
    p.chars.assign(both.begin(), both.begin() + static_cast<std::ptrdiff_t>(plane));
    p.attrs.assign(both.begin() + static_cast<std::ptrdiff_t>(plane), both.end());
    return p;
}

// A line of an element: its description and the element's mask.
void mark_line(const extra_line &x, const elemrec &e, int area, int base)
{
    // The line's own area decides, not the element's, and a line that is not shown is skipped
    // whatever its area.
    if (!line_shown(x) || line_area(x) != area) return;
    const placement &p = x.place;
    if (def_hdr.display_prompts) put_text(base + p.prompt_row, p.prompt_col, p.prompt_attr, text(x.description));
    put_text(base + p.field_row, p.field_col, p.field_attr, text(e.mask));
}

// The number of page rows above an area, since placements count from the top of their own area.
// With length 66, a page footer of 3 and a group footer of 2, the page footer has base 63 and its
// row 1 prints on row 64, while the group footer has base 61. The areas not listed start at the
// top of the page.
int area_base(int area)
{
    const defhdr &h = def_hdr;
    switch (area) {
    case area_data: return h.page_header + h.group_header;
    case area_page_footer: return h.length - h.page_footer;
    case area_group_header: return h.page_header;
    case area_group_footer: return h.length - h.group_footer - h.page_footer;
    default: return 0;
    }
}

}

// Pokes one cell per byte and does not clip, so the caller keeps the text within the page. The
// cast keeps characters above 127 from turning negative.
void put_text(int row, int col, int logical, std::string_view s)
{
    const int attr = print_attr(logical);
    for (std::size_t i = 0; i < s.size(); ++i)
        poke_p(row, col + static_cast<int>(i), attr, static_cast<unsigned char>(s[i]));
}

// Logical 2 gives 1, 5 gives 8 and 15 gives 8192. The range test also keeps the shift from being
// negative.
int print_attr(int logical) { return logical >= 2 && logical <= 15 ? 1 << (logical - 2) : P_NORMAL; }

// Codes run in groups of 11, one group per style. Code 18 has style 17 / 11 = 1 and element 17 %
// 11 = 6, a horizontal line. Styles 0 to 3 ask the printer for its box character, style 4 (45 to
// 55) for a solid block, style 5 (56 to 66) uses the plain character, and style 6 and codes
// outside 1 to 77 print a blank.
int box_print_char(int code)
{
    if (code < 1 || code > 77) return ' ';
    const int style = (code - 1) / 11;
    const int element = (code - 1) % 11;
    const unsigned char fallback = static_cast<unsigned char>(fallbacks[element]);
    if (style < 4) return print::cap_char(print::box_slot(style, element_parts[static_cast<std::size_t>(element)]), fallback);
    if (style == 4) return print::cap_char(print::cap::SOLID_BLOCK, fallback);
    if (style == 5) return fallback;
    return ' ';
}

layout_planes read_layout_page(int page)
{
    const std::int32_t plane = page_file::plane_of(cnv.rows, cnv.width);
    return read_planes(page_file::record_pos(page_file::chars_record(page), plane), cnv.rows, cnv.width);
}

layout_planes read_screen_image()
{
    // The position depends on the report's page size, because the image lies behind those pages,
    // but the image itself has the screen's size less one row.
    return read_planes(page_file::image_pos(cnv.rows, cnv.width), pstore.screen_rows - 1, pstore.screen_cols);
}

void doc_layout_rows(const layout_planes &p, int print_row, int from_row, int to_row, int width)
{
    // The limits are cut to the planes that were read, so empty planes make to_row 0 and the loop
    // does not run. A row r prints at print_row + r - from_row: from_row 5 at print row 10 puts
    // row 7 on 12.
    if (from_row < 1) from_row = 1;
    if (to_row > p.rows) to_row = p.rows;
    if (width > p.width) width = p.width;
    for (int r = from_row; r <= to_row; ++r) {
        for (int c = 1; c <= width; ++c) {
            // Rows and columns count from 1 and the plane from 0. The step between rows is the
            // stored p.width, not the possibly narrower width: with 80 columns, row 2 column 3 is
            // cell 82.
            const std::size_t at = static_cast<std::size_t>(r - 1) * static_cast<std::size_t>(p.width) +
                                   static_cast<std::size_t>(c - 1);
            const int a = p.attrs[at];
            // The low four bits are the logical attribute; the box_cell bit says that the
            // character is a box code to be translated.
            const int attr = print_attr(a & 0x0f);
            if (a & box_cell)
                poke_p(print_row + r - from_row, c, attr | P_BOX, box_print_char(p.chars[at]));
            else
                poke_p(print_row + r - from_row, c, attr, p.chars[at]);
        }
    }
}

void doc_layout_fields(int area, int base)
{
    const bool menu = cur_lst == lst_no::menu_items;
    // A negative cur_lst means no list is selected, and nothing is marked.
    for (const lst_node *n = cur_lst >= 0 ? lst_tab[cur_lst].head : nullptr; n; n = n->next) {
        const auto *e = static_cast<const elemrec *>(n->data);
        if (e == nullptr || !(e->pflags & PF_USED)) continue;
        const placement &p = e->place;
        if (area == lst_no::menu_items || p.area == area) {
            // Menu items show their prompt whatever display_prompts says, and have no mask
            // printed.
            if (menu || def_hdr.display_prompts) put_text(base + p.prompt_row, p.prompt_col, p.prompt_attr, text(e->prompt));
            if (!menu) put_text(base + p.field_row, p.field_col, p.field_attr, text(e->mask));
        }
        // These stand outside the area test above because a total or range line may lie in another
        // area than its element; mark_line tests each one itself.
        if (e->pflags & PF_SUB_TOTALS) mark_line(e->sub_total, *e, area, base);
        if (e->pflags & PF_GRAND_TOTAL) mark_line(e->grand_total, *e, area, base);
        if (e->pflags & PF_DYN_RANGE) {
            mark_line(e->start_range, *e, area, base);
            mark_line(e->end_range, *e, area, base);
        }
    }
}

void doc_layout_all(int area)
{
    const int base = area_base(area);
    for (int list = 0; list <= lst_no::last_xref && list_has_entries(list); ++list) {
        sel_lst(list);
        doc_layout_fields(area, base);
    }
    // Either list may be empty without the other being so, hence the skip here where the table
    // lists stop.
    for (int list : {lst_no::computes, lst_no::extras}) {
        if (!list_has_entries(list)) continue;
        sel_lst(list);
        doc_layout_fields(area, base);
    }
    sel_lst(lst_no::main_table);
}

}
