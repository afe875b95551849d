// Drawing the status line's fields.
#include "painter/status/status_line.h"
#include "model/canvas/canvas.h"
#include "painter/keybar/paint_kind.h"
#include "model/records/elemrec.h"
#include "model/status/status_names.h"
#include "painter/text/text_state.h"
#include "wexlo.h"

#include <cstring>

// Writes the status line field by field into its own window. Calls such as show_mode hold an
// on_status guard, which selects that window and goes back to the view's window when it leaves
// scope; the write_ helpers select nothing and rely on the right window being current. draw_status
// composes the full line from those helpers, while the show_ calls refresh single fields.
// elem_status differs: it draws on a row of the view's window.
short screen_names = 0;

namespace {

constexpr int attr_key = REVVID;
constexpr int attr_back = BOLD;
constexpr int attr_text = NORMAL;
constexpr int attr_mode = REVVID;
// From column 10 this field runs to 54, across the box and area fields, so draw_status writes the
// label before those two.
constexpr int text_width = 45;
constexpr int elem_width = 35;

// The status window selected for as long as a field is written, and the
// view's window selected again afterwards.
class on_status {
public:
    on_status() : up_(sel_w(&cnv.status_win) != 0) {}
    // Runs even when the status window could not be selected, so the view's window is asked for on
    // that path too.
    ~on_status() { sel_view_w(); }
    on_status(const on_status &) = delete;
    on_status &operator=(const on_status &) = delete;
    explicit operator bool() const { return up_; }

private:
    bool up_;
};

int line_width()
{
    int row, col, ncols, nrows;
    abs_w(&row, &col, &ncols, &nrows);
    return ncols;
}

// The mode text at the right end of row `row` of the current window.
void write_mode(int row, const char *text)
{
    const int len = static_cast<int>(std::strlen(text));
    // Longer text is dropped whole, since the padding count below would go negative.
    if (len > status_col::mode) return;
    // At width 80 the field is columns 69 to 80: the 11 characters of " TEXT MODE " start at 70,
    // after one blank at 69.
    const int width = line_width(), first = width - status_col::mode + 1;
    rephoriz_w(row, first, attr_back, status_col::mode - len, ' ');
    xdisp_w(row, width - len + 1, attr_mode, text);
}

void write_pos(int row, int col)
{
    // Window row 5 with scroll_row 20 shows as 25. The left-justified width of 3 pads with spaces,
    // so 9 after 10 leaves no stray digit.
    disp_w(1, status_col::row_mark + 2, attr_text, "%-3d", row + cnv.scroll_row);
    disp_w(1, status_col::col_mark + 2, attr_text, "%-3d", col + cnv.scroll_col);
}

void write_attr()
{
    const bool colour = paint().colour_names || screen_names;
    const char *name = colour ? colour_attr_name(cnv.attr) : print_attr_name(cnv.attr);
    bdisp_w(1, paint().attr_name_col, cnv.attr, 11, "%s", name);
}

void write_box(int on)
{
    if (!on) {
        rephoriz_w(1, status_col::box, attr_text, 16, ' ');
        return;
    }
    disp_w(1, status_col::box, attr_text, "Box type %d", boxset + 1);
    // Eleven elements per set: boxset 2 is labelled Box type 3 and starts at 22. The mask keeps
    // the low four bits of the current attribute and drops the rest.
    const int s = boxset * 11, attr = (cnv.attr & 0x0F) | GRAPHIC;
    poke_w(1, 40, attr, s + ULEFT);
    poke_w(1, 41, attr, s + HORIZ);
    poke_w(1, 42, attr, s + HORIZ);
    poke_w(1, 43, attr, s + URIGHT);
}

void write_page_number()
{
    if (paint().page_number_col > 0) disp_w(1, paint().page_number_col, attr_text, "%-2d", cnv.page + 1);
}

void put_cursor_back()
{
    if (sel_view_w()) cursor_w(cnv.cur_row, cnv.cur_col);
}

}

void place_cursor()
{
    put_cursor_back();
    show_pos(cnv.cur_row, cnv.cur_col);
}

void draw_status()
{
    {
        on_status s;
        if (!s) return;
        // The new line replaces the old one in one step.
        dup_w();
        rephoriz_w(1, 1, attr_back, line_width(), ' ');
        poke_w(1, status_col::key, attr_key, '/');
        xdisp_w(1, status_col::menu, attr_back, "Menu");
        bdisp_w(1, status_col::text, attr_text, text_width, "%s", paint().text_label);
        poke_w(1, status_col::row_mark, attr_text, 'R');
        poke_w(1, status_col::col_mark, attr_text, 'C');
        xdisp_w(1, status_col::area, attr_back, area_status_name(cnv.area));
        write_mode(1, " TEXT MODE ");
        write_pos(cnv.cur_row, cnv.cur_col);
        write_box(1);
        write_attr();
        write_page_number();
    }
    put_cursor_back();
}

void show_mode(const char *text)
{
    on_status s;
    if (s) write_mode(1, text);
}

void show_pos(int row, int col)
{
    on_status s;
    if (s) write_pos(row, col);
}

void show_attr()
{
    on_status s;
    if (s) write_attr();
}

void show_box(int on)
{
    on_status s;
    if (s) write_box(on);
}

void show_elem(const elemrec &e)
{
    on_status s;
    if (!s) return;
    const int tl = len_n(e.table.data(), static_cast<int>(e.table.size()));
    const int nl = len_n(e.name.data(), static_cast<int>(e.name.size()));
    // Occurrence 3 prints as <03>; 0 leaves the brackets out.
    if (e.occurrence != 0)
        bdisp_w(1, status_col::text, attr_key, elem_width, " %.*s.%.*s<%.2d> ", tl, e.table.data(), nl, e.name.data(),
                e.occurrence);
    else
        bdisp_w(1, status_col::text, attr_key, elem_width, " %.*s.%.*s ", tl, e.table.data(), nl, e.name.data());
}

void show_area_name(int area, int col)
{
    on_status s;
    if (s) xdisp_w(1, col, attr_back, area_status_name(area));
}

void elem_status()
{
    if (!sel_view_w()) return;
    const int r = cnv.status_row;
    rephoriz_w(r, 1, attr_back, line_width(), ' ');
    poke_w(r, status_col::key, attr_key, '/');
    xdisp_w(r, status_col::menu, attr_back, "Menu");
    poke_w(r, 56, attr_text, 'S');
    poke_w(r, 60, attr_text, 'R');
    poke_w(r, 65, attr_text, 'C');
    write_mode(r, " ELEMENT ");
}
