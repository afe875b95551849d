// The ELEMENTS key loop of the screen designer.
#include "screen/painter/screen_elements.h"

#include "model/canvas/canvas.h"
#include "model/canvas/page_store.h"
#include "model/definition/loaded_def.h"
#include "model/records/lst_no.h"
#include "painter/areas/areas.h"
#include "painter/design/order_mode.h"
#include "painter/design/scroll_to_elem.h"
#include "painter/design/work_list.h"
#include "painter/elements/elem_mouse.h"
#include "painter/elements/elem_draw.h"
#include "painter/elements/elem_image.h"
#include "painter/elements/elem_moves.h"
#include "painter/elements/elem_zones.h"
#include "painter/elements/page_switch.h"
#include "painter/elements/place_elems.h"
#include "painter/keybar/key_bar.h"
#include "painter/keybar/pulldowns.h"
#include "painter/painter_hooks.h"
#include "painter/status/status_line.h"
#include "painter/text/text_state.h"
#include "painter/text/view.h"
#include "painter/textmode/text_mode.h"
#include "screen/painter/popup_box.h"
#include "screen/painter/screen_move.h"
#include "wexlo.h"

#include <utility>

namespace {

// Runs the key loop that places the current screen's elements. Each pass settles on an element,
// draws it, reads one key and either edits that record in place, picks another element or changes
// screen. TEXT mode is entered from the same loop and shares the canvas, key bar and mouse zones
// with it. The zones are made on entry and must be rebuilt whenever TEXT mode returns. The current
// page is saved on every way out.
elemrec *rec(lst_node *n) { return n != nullptr ? static_cast<elemrec *>(n->data) : nullptr; }

int screens() { return def_hdr.pages; }

// TEXT mode pages through every screen the definition has.
void text_page(int step)
{
    // With one screen there is nowhere to page to, and a count of 0 would make the % below divide
    // by zero.
    const int n = screens();
    if (n <= 1) return;
    // Adding n before the second % keeps the index from going negative: with 3 screens, stepping
    // -1 from screen 0 gives (-1 + 3) % 3 = 2, the last one.
    go_to_page(((cnv.page + step) % n + n) % n, false);
}

void to_text_mode()
{
    draw_status();
    show_key_bar(text_bar);
    // The hook is set only while text_mode() runs and cleared straight after it.
    paint_calls.text_page = text_page;
    text_mode();
    paint_calls.text_page = nullptr;
    show_key_bar(elements_bar);
    draw_status();
    show_page();
    // The old zones go before new ones are added, so that none is registered twice.
    del_elem_zones();
    add_elem_zones();
}

// Alt letters of the " Color " pull-down: F4, then the item's letter.
// The keys a one-screen layout handles otherwise: F2 starts again at the
// first element; paging, screen moves, order, Goto and the popup box are
// not there.
bool single_skips(int key, lst_node *&cur)
{
    // True means the key is used up and the loop starts its next pass; false lets it reach the
    // ordinary switch. F2 also changes the caller's cur, which is passed by reference.
    switch (key) {
    case K_F2:
        cur = first_placed();
        return true;
    case K_PGUP:
    case K_PGDN:
    case K_F6:
    case K_F7:
    case K_F8:
    case K_F10:
        return true;
    default:
        return false;
    }
}

// Turns Alt-F and Alt-P into two queued keys. The loop then reads F4 as if it had been typed, and
// the letter waits behind it for the colour choice. The codes are reckoned from K_ALTA, F being 5
// past it and P 15.
bool colour_key(int key)
{
    if (key != K_ALTA + ('F' - 'A') && key != K_ALTA + ('P' - 'A')) return false;
    push_key(K_F4);
    push_key(key == K_ALTA + ('F' - 'A') ? 'F' : 'P');
    return true;
}

}

namespace screen {

void place_elems(bool single)
{
    const int popup_was = menu_popup;
    menu_popup = 1;
    add_elem_zones();
    // A destructor does the clean-up because the loop is left both by return (Esc) and by break
    // (no element left). Either way it runs after save_page().
    struct restore {
        int was;
        ~restore()
        {
            del_elem_zones();
            menu_popup = was;
        }
    } on_leaving{popup_was};

    lst_node *cur = first_placed();
    bool from_text = false;   // the status line still shows TEXT mode's cursor
    for (;;) {
        // Paging, moves and TEXT mode can leave cur null or off the shown screen, so it is checked
        // again on every pass before it is dereferenced.
        if (cur == nullptr || !in_view(*rec(cur))) cur = first_placed();
        if (cur == nullptr && single) break;
        if (cur == nullptr) {
            no_prompts_page(screens());
            cur = first_placed();
            // No screen holds an element any more: nothing is left to place.
            if (cur == nullptr) break;
        }
        elemrec &e = *rec(cur);
        scroll_to_elem(e);
        show_mode(" ELEMENTS ");
        show_elem(e);
        // Reads the flag and clears it in one step, so the position is shown again only on the
        // first pass after TEXT mode.
        if (std::exchange(from_text, false)) show_elem_pos(e);
        sel_view_w();
        draw_elem(e, true);
        // A copy, since the keys below change e itself; redraw_elem() needs the old state as well
        // as the new one.
        const elemrec snapshot = e;
        // The scroll offsets before the key. A step can scroll the view, and the single zone is
        // shifted only when the offsets stayed the same.
        const std::pair<int, int> view{cnv.scroll_row, cnv.scroll_col};
        const int key = inchar();
        sel_view_w();
        if (colour_key(key)) continue;
        if (single && single_skips(key, cur)) continue;
        switch (key) {
        case K_CR:
            draw_elem(e, true);
            cur = next_placed(cur);
            break;
        case K_TAB:
        case K_BTAB:
            draw_elem(e, true);
            cur = prev_placed(cur);
            break;
        case K_LEFT:
        case K_RIGHT:
        case K_UP:
        case K_DOWN:
            if (elem_step(e, key)) {
                if (cnv.scroll_row == view.first && cnv.scroll_col == view.second) move_elem_zone(snapshot, e);
                redraw_elem(snapshot, e);
            }
            break;
        case K_PGUP:
            prev_page(screens());
            cur = first_placed();
            break;
        // F2 pages forward like PgDn here; in a one-screen layout single_skips() has already taken
        // it.
        case K_PGDN:
        case K_F2:
            next_page(screens());
            cur = first_placed();
            break;
        case K_F3:
            to_text_mode();
            if (single) cur = first_placed();
            from_text = true;
            break;
        case K_F4:
            font_for(e);
            redraw_elem(snapshot, e);
            break;
        case K_F5:
            input_mode(e);
            break;
        case K_F6:
            order_menu();
            // The menu can change the processing order, so the list is sorted again before the
            // first element is fetched.
            sort_work_list();
            show_page();
            cur = first_placed();
            break;
        case K_F7:
            // cur is kept: a move takes the canvas to the element's new screen along with it.
            move_elem_screen(e);
            break;
        case K_F8:
            goto_mode(e);
            show_page();
            break;
        case K_F10:
            cmd_popup_box(e);
            show_page();
            break;
        case '?':
        case K_F1:
            paint_help(screen_elements_help);
            break;
        case '/':
        case M_MENU:
            elements_key_bar();
            break;
        case K_ESC:
            save_page();
            return;
        case M_PRESS:
        case M_RELEASE:
            // No report areas here: the pointer never asks for a region.
            elements_mouse(key, cur);
            break;
        default:
            break;
        }
    }
    save_page();
}

}
