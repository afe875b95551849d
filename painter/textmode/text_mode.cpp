// The TEXT mode key loop.
#include "painter/textmode/text_mode.h"
#include "painter/areas/pointer_outside.h"
#include "painter/areas/areas.h"
#include "model/areas/regions.h"
#include "model/canvas/canvas.h"
#include "model/canvas/page_store.h"
#include "painter/keybar/key_bar.h"
#include "painter/keybar/paint_kind.h"
#include "painter/keybar/pulldowns.h"
#include "painter/painter_hooks.h"
#include "painter/status/status_line.h"
#include "painter/text/char_entry.h"
#include "painter/text/cursor_moves.h"
#include "painter/text/ins_del.h"
#include "painter/text/text_state.h"
#include "painter/text/view.h"
#include "wexlo.h"

#include <algorithm>

int text_pending_key = 0;

namespace {

// While TEXT mode runs: the menu engine in popup mode and a mouse level whose
// zone on the status line stands for '/'. Both go on every way out.
class text_scope {
public:
    text_scope() : popup_(menu_popup)
    {
        menu_popup = 1;
        ++mouse_level;
        mouse_add_object(w_nrows, 1, w_nrows, w_ncols, '/', 0, nullptr);
    }
    ~text_scope()
    {
        mouse_delete_level(mouse_level--);
        menu_popup = popup_;
    }
    text_scope(const text_scope &) = delete;
    text_scope &operator=(const text_scope &) = delete;

private:
    short popup_;
};

// Alt and Ctrl letters run an item of a pull-down: its function key, then
// its hot letter.
struct shortcut {
    int alt, ctrl;   // 0 where a key has no such form
    int fkey;
    char item;
};

constexpr int alt(char c) { return K_ALTA + (c - 'A'); }
constexpr int ctrl(char c) { return K_CTRLA + (c - 'A'); }

constexpr shortcut shortcuts[] = {
    {alt('A'), ctrl('A'), K_F4, 'A'},  {alt('B'), ctrl('B'), K_F3, 'S'}, {alt('C'), ctrl('C'), K_F5, 'C'},
    {alt('D'), ctrl('D'), K_F6, 'D'},  {alt('E'), ctrl('E'), K_F3, 'E'}, {alt('G'), ctrl('G'), K_F3, 'D'},
    {alt('H'), 0, K_F4, 'S'},          {alt('I'), ctrl('N'), K_F6, 'I'}, {alt('L'), ctrl('L'), K_F6, 'L'},
    {alt('M'), ctrl('K'), K_F5, 'M'},  {alt('P'), ctrl('P'), K_F4, 'P'}, {alt('R'), ctrl('R'), K_F8, 'R'},
    {alt('U'), ctrl('U'), K_F10, 'U'}, {alt('X'), ctrl('X'), K_F8, 'E'},
};

bool run_shortcut(int key)
{
    for (const shortcut &s : shortcuts)
        if (key == s.alt || (s.ctrl != 0 && key == s.ctrl)) {
            push_key(s.fkey);
            push_key(s.item);
            return true;
        }
    return false;
}

// The cursor to the cell under the pointer, kept inside the view.
void cursor_to_pointer()
{
    int row0, col0, ncols, nrows;
    abs_w(&row0, &col0, &ncols, &nrows);
    cnv.cur_row = static_cast<std::int16_t>(std::clamp<int>(mouse_row - row0, 1, std::max<int>(cnv.view_rows, 1)));
    cnv.cur_col = static_cast<std::int16_t>(std::clamp<int>(mouse_col - col0, 1, std::max<int>(cnv.view_cols, 1)));
}

// A mouse event: inside the window a zone there or the cell under the
// pointer; outside it the key bar, another report area (its region + 2 in
// *result) or the status line's zone.
outside_turn mouse_event(int event, int *result)
{
    if (mouse_row != 1 && sel_view_w() && mouse_in_w()) {
        int value = 0;
        if (!mouse_click(&value, event)) cursor_to_pointer();
        return outside_turn::go_on;
    }
    return pointer_outside(event, result);
}

}

int text_mode()
{
    const text_scope scope;
    const int box_at_entry = boxset;
    if (!elem_display && page_calls.erase_elems != nullptr) page_calls.erase_elems();
    // The whole line: ELEMENTS mode leaves its element field where TEXT
    // mode shows " Text-".
    draw_status();

    // Esc's way out: the box type as it was, the page pair back in the work
    // file, the ELEMENTS bar.
    auto leave = [&] {
        boxset = box_at_entry;
        store_pair();
        show_key_bar(elements_bar);
        return 0;
    };

    for (;;) {
        sel_view_w();
        cursor(1);
        place_cursor();
        if (text_pending_key != 0) {
            push_key(text_pending_key);
            text_pending_key = 0;
        }
        const int key = inchar();
        sel_view_w();
        outside_turn next = outside_turn::go_on;
        int result = 0;
        switch (key) {
        case K_CR: cur_newline(); break;
        case K_TAB: cur_tab(); break;
        case K_BS: back_space(); break;
        case K_INS: ins_char(cursor_layout_row(), cursor_layout_col()); break;
        case K_DEL: del_char(cursor_layout_row(), cursor_layout_col()); break;
        case K_LEFT: cur_left(); break;
        case K_RIGHT: cur_right(); break;
        case K_UP: cur_up(); break;
        case K_DOWN: cur_down(); break;
        case K_HOME: cur_home(); break;
        case K_END: cur_end(); break;
        case K_PGUP:
            if (paint_calls.text_page != nullptr) paint_calls.text_page(-1);
            else cur_page_up();
            break;
        case K_PGDN:
            if (paint_calls.text_page != nullptr) paint_calls.text_page(1);
            else cur_page_down();
            break;
        case K_F1: paint_help(paint().text_help); break;
        case K_F2:
            if (paint_calls.text_page != nullptr) {
                paint_calls.text_page(1);
                break;
            }
            if (cnv.area == area::input_screen || regions.count == 0) return leave();
            return 1;
        case K_F3:
            box_menu();
            show_mode(" TEXT MODE ");
            break;
        case K_F4: color_menu(); break;
        case K_F5: block_menu(); break;
        case K_F6:
            delete_menu();
            show_fields();
            break;
        case K_F7: break;
        case K_F8: misc_menu(); break;
        case K_F9: cursor_menu(); break;
        case K_F10: undo_menu(); break;
        case '/':
        case M_MENU: next = outside_turn::key_bar; break;
        case K_ESC: return leave();
        case M_PRESS:
        case M_RELEASE: next = mouse_event(key, &result); break;
        default:
            // Characters are typed; other named keys are not characters.
            if (!run_shortcut(key) && key > 0 && key < 256) put_char(key);
            break;
        }
        if (next == outside_turn::region) return result;
        if (next == outside_turn::key_bar) {
            run_key_bar(text_bar);
            draw_status();
        }
    }
}
