// The ELEMENTS key loop and INPUT mode.
#include "painter/elements/place_elems.h"

#include "painter/areas/area_loops.h"
#include "painter/areas/areas.h"
#include "model/canvas/canvas.h"
#include "model/canvas/page_store.h"
#include "model/hooks/definition_hooks.h"
#include "painter/design/placement.h"
#include "painter/design/scroll_to_elem.h"
#include "painter/elements/elem_mouse.h"
#include "painter/elements/elem_draw.h"
#include "painter/elements/elem_image.h"
#include "painter/elements/elem_moves.h"
#include "painter/elements/elem_positions.h"
#include "painter/elements/elem_zones.h"
#include "painter/keybar/key_bar.h"
#include "painter/keybar/pulldowns.h"
#include "painter/picker/attr_choice.h"
#include "painter/painter_hooks.h"
#include "model/records/lst_no.h"
#include "model/records/text_field.h"
#include "painter/status/status_line.h"
#include "painter/text/text_state.h"
#include "painter/text/view.h"
#include "painter/textmode/text_mode.h"
#include "wexlo.h"

#include <utility>

namespace {

// The element the Font pull-down works on.
elemrec *font_elem = nullptr;

// An attribute through the attribute choice, starting from the element's own.
void choose_attr(std::uint8_t &attr)
{
    const std::int16_t current = cnv.attr;
    cnv.attr = attr;
    pick_attr();
    attr = static_cast<std::uint8_t>(cnv.attr);
    cnv.attr = current;
}

void font_prompt()
{
    if (font_elem != nullptr) choose_attr(font_elem->place.prompt_attr);
}

void font_field()
{
    if (font_elem != nullptr && font_elem->list_no != lst_no::menu_items) choose_attr(font_elem->place.field_attr);
}

elemrec *rec(lst_node *n) { return n != nullptr ? static_cast<elemrec *>(n->data) : nullptr; }

// The view repainted after a scroll for a move; the images go with it.
void repaint_view()
{
    show_page();
    del_elem_zones();
    add_elem_zones();
}

// TEXT mode from ELEMENTS mode: in the input screen directly, over the report
// areas through the region loop, so that F2, Switch and a click on another
// area reach every region. The element images come back after it.
void to_text_mode()
{
    if (cnv.area == area::input_screen) {
        draw_status();
        show_key_bar(text_bar);
        text_mode();
    } else {
        text_area_loop();
    }
    show_key_bar(elements_bar);
    draw_page_elems();
}

// F7: the designer core's region choice gives the element another area; the
// areas it left and entered are fitted again (an element that does not fit its
// new area starts over at its top left). True when the view has no element
// left.
bool move_elem_area(elemrec &e, const elemrec &snapshot)
{
    if (def_calls.move_to_area == nullptr) return false;
    const int old_area = e.place.area;
    def_calls.move_to_area(-1, &e);
    sel_view_w();
    if (e.place.area == old_area) {
        redraw_elem(snapshot, e);
        return false;
    }
    fit_area(e.place.area);
    fit_area(old_area);
    show_page();
    del_elem_zones();
    add_elem_zones();
    return first_placed() == nullptr;
}

}

void input_mode(elemrec &e)
{
    if (e.list_no == lst_no::menu_items) return;
    show_mode(" INPUT ");
    placement &p = e.place;
    const int mask_len = static_cast<int>(text(e.mask).size());
    for (;;) {
        sel_view_w();
        const elemrec old = e;
        const int key = inchar();
        if (key == K_CR || key == K_ESC) break;
        bool end = false;
        switch (key) {
        case K_LEFT:
            if (p.field_col <= 1) end = true;
            else --p.field_col;
            break;
        case K_RIGHT:
            if (p.field_col + mask_len - 1 < cnv.scroll_col + cnv.view_cols && p.field_col + mask_len - 1 < cnv.width)
                ++p.field_col;
            else end = true;
            break;
        case K_UP:
        case K_DOWN:
            if (p.field_row <= p.prompt_row) {
                // The field's rows may not pass the layout's last row (a
                // screen's 23rd row is its last; a report page goes further).
                if (p.prompt_row + field_rows(e) > cnv.rows)
                    end = true;
                else p.field_row = static_cast<std::uint8_t>(p.prompt_row + 1);
            } else {
                p.field_row = p.prompt_row;
            }
            break;
        default: break;
        }
        if (end) break;
        redraw_elem(old, e);
    }
    show_mode(" ELEMENTS ");
}

int place_elems()
{
    const int popup_was = menu_popup;
    menu_popup = 1;
    struct restore {
        int was;
        ~restore() { menu_popup = was; }
    } restore_popup{popup_was};
    add_elem_zones();
    struct zones {
        ~zones() { del_elem_zones(); }
    } drop_zones;

    lst_node *cur = first_placed();
    bool from_text = false;   // the status line still shows TEXT mode's cursor
    for (;;) {
        if (cur == nullptr || !in_view(*rec(cur))) cur = first_placed();
        if (cur == nullptr) {
            // A screen without elements can still be painted.
            if (cnv.area == area::input_screen) {
                to_text_mode();
                return 0;
            }
            return 1;
        }
        elemrec &e = *rec(cur);
        scroll_to_elem(e);
        show_mode(" ELEMENTS ");
        show_elem(e);
        if (std::exchange(from_text, false)) show_elem_pos(e);
        sel_view_w();
        draw_elem(e, true);
        const elemrec snapshot = e;
        const std::pair<int, int> snapshot_view{cnv.scroll_row, cnv.scroll_col};
        const int key = inchar();
        sel_view_w();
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
                if (cnv.scroll_row == snapshot_view.first && cnv.scroll_col == snapshot_view.second)
                    move_elem_zone(snapshot, e);
                redraw_elem(snapshot, e);
            }
            break;
        case K_PGDN:
        case K_F2:
            if (e.list_no == lst_no::menu_items) {
                errmsg(msg_menu_item_area);
                break;
            }
            return 1;
        case K_F3:
            to_text_mode();
            del_elem_zones();
            add_elem_zones();
            from_text = true;
            break;
        case K_F7:
            if (move_elem_area(e, snapshot)) return 1;
            break;
        case K_F4:
            font_for(e);
            redraw_elem(snapshot, e);
            break;
        case K_ALTA + ('F' - 'A'):
            push_key(K_F4);
            push_key('F');
            break;
        case K_ALTA + ('P' - 'A'):
            push_key(K_F4);
            push_key('P');
            break;
        case '/':
        case M_MENU:
            elements_key_bar();
            break;
        case K_F5:
            input_mode(e);
            break;
        case '?':
        case K_F1:
            paint_help(elements_help);
            break;
        case K_ESC:
            return 0;
        case M_PRESS:
        case M_RELEASE:
            if (const int r = elements_mouse(key, cur); r != 0) return r;
            break;
        default:
            break;
        }
    }
}

void font_for(elemrec &e)
{
    font_elem = &e;
    font_menu();
    font_elem = nullptr;
}

void install_elements()
{
    page_calls.draw_elems = draw_page_elems;
    page_calls.erase_elems = erase_page_elems;
    page_calls.save_elem_positions = save_positions;
    page_calls.swap_elem_positions = swap_positions;
    paint_calls.place_elems = place_elems;
    paint_calls.font_prompt = font_prompt;
    paint_calls.font_field = font_field;
    elem_view_moved = repaint_view;
}
