// The popup and memo boxes of the screen painter.
#include "screen/painter/popup_box.h"

#include "model/canvas/canvas.h"
#include "model/records/pflags.h"
#include "painter/design/scroll_to_elem.h"
#include "painter/design/step_keys.h"
#include "painter/picker/attr_choice.h"
#include "painter/status/status_line.h"
#include "painter/text/text_state.h"
#include "painter/text/view.h"
#include "runtime/platform/backend.h"
#include "screen/painter/subscreen.h"
#include "screen/painter/tail_texts.h"
#include "wexlo.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int memo_help = 40;

// The working copy of one box while it is on the screen. Moves, resizes and colour choices change
// g only; cmd_popup_box writes it back to the element at the end.
struct box_state {
    popup_geom g;
    std::vector<std::string> values;   // a pick list's; empty for a memo
    bool pick = false;
    subscreen_image preview;           // a popup screen's; empty otherwise
    int win = 0;
};

// Both limits are tested because the box may have been cut smaller than its preview. Cells are
// indexed by the preview's own width, so a cut box still shows the right columns.
void draw_preview(const box_state &b)
{
    const subscreen_image &p = b.preview;
    for (int r = 0; r < b.g.height && r < p.height; ++r)
        for (int c = 0; c < b.g.width && c < p.width; ++c) {
            const std::size_t at = static_cast<std::size_t>(r * p.width + c);
            poke_w(r + 1, c + 1, p.attrs[at], p.chars[at]);
        }
    if (p.framed) frame_w(0, 1);
}

// Box positions count from 1 on the page, not on the screen. With win_top 3 and scroll_row 2, page
// row 5 lands on screen row 3 + 5 - 2 - 1 = 5.
int screen_row(const popup_geom &g) { return cnv.win_top + g.row - cnv.scroll_row - 1; }
int screen_col(const popup_geom &g) { return cnv.win_left + g.col - cnv.scroll_col - 1; }

// Any earlier window is dropped first, so this serves both the first drawing and each redraw after
// a change. A preview fills the box by itself; otherwise the frame and any pick values are drawn.
void draw_box(box_state &b)
{
    drop_w(&b.win);
    b.win = 0;
    ncreate_w(screen_row(b.g), screen_col(b.g), b.g.height, b.g.width, &b.win);
    if (!b.preview.chars.empty()) {
        draw_preview(b);
        return;
    }
    clear_w(b.g.attr, ' ');
    frame_w(0, b.g.attr);
    // Values start on row 2 and stop before the bottom frame: a height of 5 shows three, on rows 2
    // to 4.
    for (std::size_t i = 0; i < b.values.size() && static_cast<int>(i) + 2 < b.g.height; ++i)
        bdisp_w(static_cast<int>(i) + 2, 2, b.g.attr, b.g.width - 2, "%s", b.values[i].c_str());
}

// The attribute choice, with the box out of the way while it runs.
void choose_attr(box_state &b)
{
    drop_w(&b.win);
    b.win = 0;
    // cnv.attr carries the colour into pick_attr and the choice back out. cmd_popup_box restores
    // the painter's own value later.
    cnv.attr = static_cast<std::int16_t>(b.g.attr);
    pick_attr();
    b.g.attr = cnv.attr;
    draw_box(b);
}

// The page repainted after the view scrolled under the box.
void scrolled(box_state &b)
{
    drop_w(&b.win);
    b.win = 0;
    show_page();
    draw_box(b);
}

// Moves the box until step_keys returns 0, with F4 opening the colour choice on the way. Columns
// stay within the visible view, while rows can scroll the page by one row a step.
void move_box(box_state &b)
{
    for (;;) {
        int drow = 0, dcol = 0;
        const int r = step_keys(drow, dcol, screen_row(b.g), screen_col(b.g));
        if (r == 0) return;
        if (r == K_F4) {
            choose_attr(b);
            continue;
        }
        popup_geom &g = b.g;
        const int first_col = cnv.scroll_col + 1, last_col = cnv.scroll_col + cnv.view_cols - g.width + 1;
        // A box wider than the view would put last_col below first_col, and std::clamp needs its
        // bounds in order.
        g.col = std::clamp(g.col + dcol, first_col, std::max(first_col, last_col));
        const int first_row = cnv.scroll_row + 1, last_row = cnv.scroll_row + cnv.view_rows - g.height + 1;
        int row = g.row + drow;
        if (row < first_row) {
            row = first_row;
            if (cnv.scroll_row > 0) {
                --cnv.scroll_row;
                row = cnv.scroll_row + 1;
            }
        } else if (row > last_row) {
            // With 20 view rows, no scroll and a height of 5, last_row is 16. A step to 17 scrolls
            // the view by one and leaves the box at 1 + 20 - 5 + 1 = 17, still on the bottom edge.
            // At the page's end it stays at last_row.
            row = std::max(first_row, last_row);
            if (cnv.scroll_row + cnv.view_rows < cnv.rows) {
                ++cnv.scroll_row;
                row = cnv.scroll_row + cnv.view_rows - g.height + 1;
            }
        }
        g.row = std::max(row, 1);
        g.col = std::max(g.col, 1);
        scrolled(b);
    }
}

void resize_box(box_state &b)
{
    const view_rect view{cnv.win_top, cnv.win_left, cnv.win_top + cnv.view_rows - 1, cnv.win_left + cnv.view_cols - 1};
    for (;;) {
        // The step works on copies, so a size that memo_size_ok refuses leaves the box as it was.
        // The end is tested after the size, so a final step that also changes the size still
        // counts.
        int width = b.g.width, height = b.g.height;
        bool ended = false;
        if (size_step(screen_row(b.g), screen_col(b.g), width, height, view, &ended)) {
            if (memo_size_ok(width, height)) {
                b.g.width = width;
                b.g.height = height;
                draw_box(b);
            } else {
                errmsg("%s", msg_memo_too_big);
            }
        }
        if (ended) return;
    }
}

// " Setup Memo ": Move, Resize and Colour until Esc.
void setup_menu(box_state &b)
{
    static const choice_item items[] = {
        {2, 3, const_cast<char *>(" Move ")},
        {3, 3, const_cast<char *>(" Resize ")},
        {4, 3, const_cast<char *>(" Colour ")},
        {NORMAL, REVVID, nullptr},
    };
    // Kept outside the loop so that the menu reopens on the option used last.
    int chosen = 0;
    for (;;) {
        int menu = 0;
        ncreate_w(10, 31, 5, 18, &menu);
        clear_w(NORMAL, ' ');
        frame_w(0, BOLD);
        bdisp_w(1, 4, BOLD, 12, " Setup Memo ");
        chosen = choice_bar(items, chosen, memo_help);
        drop_w(&menu);
        switch (chosen) {
        case 0: move_box(b); break;
        case 1: resize_box(b); break;
        case 2: choose_attr(b); break;
        default: return;
        }
    }
}

}

// The limit applies to the area inside the frame: 34 by 33 gives 32 * 31 = 992 and passes, 34 by
// 34 gives 1024 and does not.
bool memo_size_ok(int width, int height) { return (height - 2) * (width - 2) < 1024; }

// Turns unset or out-of-range fields into a usable box. One bad coordinate resets both, along with
// the colour, and one bad dimension resets the size to 3 by 3.
popup_geom stored_box(const elemrec &e)
{
    popup_geom g{e.popup_row, e.popup_col, e.popup_width, e.popup_height, e.popup_attr};
    if (g.row <= 0 || g.col <= 0) {
        g.row = g.col = 1;
        g.attr = 5;
    }
    if (g.width <= 0 || g.height <= 0) g.width = g.height = 3;
    if (g.attr < 1 || g.attr > 15) g.attr = 5;
    return g;
}

// The size comes from the values, not from the record: five values, the longest of 8 characters,
// give 7 rows by 10 columns. On a 23-row page that box may start at row 17, since 17 + 7 - 1 = 23;
// from row 18 it goes back to row 1.
popup_geom pick_box(popup_geom g, int values, int longest, int rows, int cols)
{
    const int shown = std::min<int>(values, static_cast<int>(max_pick_values));
    g.height = std::clamp(shown + 2, 3, std::max(rows, 3));
    g.width = std::clamp(longest + 2, 3, std::max(cols, 3));
    if (g.row <= 0 || g.row + g.height - 1 > rows) g.row = 1;
    if (g.col <= 0 || g.col + g.width - 1 > cols) g.col = 1;
    return g;
}

namespace {

// The popup screen's preview as the box: at its stored place when it fits,
// cut to the view when it is larger.
bool open_preview(const elemrec &e, box_state &b)
{
    if (!(e.pflags & PF_POPUP) || !subscreen_of(e, b.preview)) return false;
    popup_geom &g = b.g;
    g.height = b.preview.height;
    g.width = b.preview.width;
    // An oversized preview is reported but still shown, cut to the view.
    if (g.height > cnv.view_rows || g.width > cnv.view_cols) {
        errmsg(msg_subscreen_corrupt, popup_screen_name(e).c_str());
        g.height = std::min<int>(g.height, cnv.view_rows);
        g.width = std::min<int>(g.width, cnv.view_cols);
        g.attr = 5;
    }
    if (g.row + g.height - 1 > cnv.rows || g.col + g.width - 1 > cnv.width) g.row = g.col = 1;
    return true;
}

}

// Chooses among three kinds of box: a pick list first, then a memo for type 'E', otherwise a popup
// screen. A popup screen without a preview ends the command with the element unchanged.
void cmd_popup_box(elemrec &e)
{
    box_state b;
    b.pick = (e.pflags & PF_PICK) != 0;
    const bool memo = !b.pick && e.type == 'E';
    b.g = stored_box(e);
    if (!b.pick && !memo && !open_preview(e, b)) return;
    if (memo) {
        // A stored box that cannot be on this screen is brought onto it.
        popup_geom &g = b.g;
        g.height = std::min<int>(g.height, cnv.view_rows);
        g.width = std::min<int>(g.width, cnv.view_cols);
        if (g.row + g.height - 1 > cnv.rows) g.row = 1;
        if (g.col + g.width - 1 > cnv.width) g.col = 1;
    }
    if (b.pick) {
        b.values = pick_values(e);
        std::size_t longest = 0;
        for (const std::string &v : b.values) longest = std::max(longest, v.size());
        b.g = pick_box(b.g, static_cast<int>(b.values.size()), static_cast<int>(longest), cnv.rows, cnv.width);
    }
    // A box that ends below the view's last row scrolls the painter first.
    e.popup_row = static_cast<std::int16_t>(b.g.row);
    // fit_popup_view is given the element, not the working box, so the adjusted row and height
    // must be stored in it beforehand.
    e.popup_height = static_cast<std::int16_t>(b.g.height);
    fit_popup_view(e);

    const std::int16_t attr = cnv.attr;
    cnv.attr = static_cast<std::int16_t>(b.g.attr);
    draw_box(b);
    keys_w(K_F1, "Help", K_ESC, "Exit", 0);
    // The pointer drives the box while it moves, also with no button held.
    platform::motion_reports(true);
    // Only a memo can be resized; the other two boxes take their size from what they show.
    if (memo)
        setup_menu(b);
    else
        move_box(b);
    platform::motion_reports(false);
    drop_w(&b.win);
    // The box is stored however the user leaves it; there is no path that cancels the changes.
    e.popup_row = static_cast<std::int16_t>(b.g.row);
    e.popup_col = static_cast<std::int16_t>(b.g.col);
    e.popup_width = static_cast<std::int16_t>(b.g.width);
    e.popup_height = static_cast<std::int16_t>(b.g.height);
    e.popup_attr = static_cast<std::int16_t>(b.g.attr);
    cnv.attr = attr;
    sel_view_w();
    draw_status();
}
