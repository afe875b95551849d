// F7 of ELEMENTS mode: an element to another screen.
#include "screen/painter/screen_move.h"

#include "model/canvas/canvas.h"
#include "model/canvas/page_store.h"
#include "model/definition/loaded_def.h"
#include "model/records/lst_no.h"
#include "model/records/pflags.h"
#include "painter/design/work_list.h"
#include "painter/elements/elem_draw.h"
#include "painter/elements/page_switch.h"
#include "painter/painter_hooks.h"
#include "painter/text/text_state.h"
#include "wexlo.h"

namespace {

// Moves an element between screens by changing its page number and then loading the screen it went
// to, so that the user follows it. Element pages count from 1 while cnv.page counts from 0, hence
// the + 1 and - 1 throughout. The checks come before any change, so a refusal leaves the element
// alone.
constexpr int move_help = 39;

// Next (0) or Previous (1) in a small window; -1 after Esc.
int next_or_previous()
{
    int win = 0;
    ncreate_w(2, 56, 4, 17, &win);
    frame_w(0, BOLD);
    keys_w(K_F1, "Help", K_ESC, "Exit", 0);
    static const choice_item choices[] = {
        {2, 2, const_cast<char *>(" Next ")},
        {3, 2, const_cast<char *>(" Previous ")},
        {NORMAL, REVVID, nullptr},
    };
    const int chosen = choice_bar(choices, 0, move_help);
    drop_w(&win);
    return chosen;
}

// count_in_area() looks at the current screen only, so its count says something about e only when
// e stands there.
bool last_of_its_screen(const elemrec &e) { return e.place.page == cnv.page + 1 && count_in_area() == 1; }

void show_moved(const elemrec &e)
{
    sel_view_w();
    draw_elem(e, true);
    // Layout positions become window positions by taking off the scroll: row 30 with 10 rows
    // scrolled away is window row 20.
    cursor_w(e.place.prompt_row - cnv.scroll_row, e.place.prompt_col - cnv.scroll_col);
}

}

int count_in_area()
{
    int n = 0;
    for (const elemrec *e : work_elems())
        if ((e->pflags & PF_USED) && e->place.page == cnv.page + 1) ++n;
    return n;
}

void screen_changed(int s)
{
    if (s != cnv.page) go_to_page(s);
}

void elem_next_screen(elemrec &e)
{
    const int to = e.place.page + 1;
    if (to > def_hdr.pages) {
        if (yesno(0, "%s", msg_new_screen) != 1) return;
        // The screen count is the header's alone, so the blank screen goes
        // exactly where the element is going: no older text shows through.
        const std::int16_t page = cnv.page;
        // The current screen is stored before the blank one is added. cnv.page is then put back
        // and its text reloaded, because screen_changed() below does nothing when cnv.page already
        // equals the target.
        save_page();
        add_page(def_hdr);
        cnv.page = page;
        load_page();
    }
    // Set before the screen changes, so the zones built for the new screen include this element.
    e.place.page = static_cast<std::uint8_t>(to);
    screen_changed(to - 1);
}

void elem_prev_screen(elemrec &e)
{
    const int n = def_hdr.pages;
    // Wraps round: of 3 screens, 3 goes to 2 and 1 goes to 3. A page of 0 is treated like 1.
    const int to = e.place.page <= 1 ? n : e.place.page - 1;
    e.place.page = static_cast<std::uint8_t>(to);
    screen_changed(to - 1);
}

void move_elem_screen(elemrec &e)
{
    // A sole element on screen 2 of 3 is refused before the window opens. On the last screen the
    // choice is still offered, since Previous may empty that one; only Next is refused further
    // down.
    if (last_of_its_screen(e) && e.place.page < def_hdr.pages) {
        errmsg("%s", msg_one_per_screen);
        return;
    }
    if (e.list_no == lst_no::menu_items || e.list_no == lst_no::extras) {
        errmsg("%s", msg_screen_one);
        return;
    }
    const int chosen = next_or_previous();
    sel_view_w();
    if (chosen == 0) {
        if (last_of_its_screen(e)) {
            errmsg("%s", msg_one_per_screen);
            return;
        }
        elem_next_screen(e);
    } else if (chosen == 1) {
        elem_prev_screen(e);
    } else {
        return;
    }
    // Also reached when the new screen was declined; the element is then redrawn where it was.
    show_moved(e);
}
