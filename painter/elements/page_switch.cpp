// Storing one page and loading another.
#include "painter/elements/page_switch.h"

#include "model/canvas/canvas.h"
#include "model/canvas/page_store.h"
#include "model/records/pflags.h"
#include "painter/design/work_list.h"
#include "painter/elements/elem_draw.h"
#include "painter/elements/elem_zones.h"
#include "painter/status/status_line.h"
#include "painter/text/text_state.h"
#include "painter/text/undo.h"
#include "painter/text/view.h"
#include "wexlo.h"

namespace {

void store_current()
{
    // Images and window are cleared before save_page so that they do not end up in the stored
    // page. This has to run while cnv.page still names the page being left.
    erase_page_elems();
    clear_view();
    save_page();
    save_undo();
}

void step_page(int pages, int by)
{
    if (pages <= 0) return;
    for (int i = 1; i <= pages; ++i) {
        // The added pages keeps the remainder from going negative. With 3 pages, page 0 and by -1,
        // the pages tried are 2, then 1, then 0, which is the current one and ends the search.
        const int p = ((cnv.page + by * i) % pages + pages) % pages;
        if (p == cnv.page) return;
        if (page_has_elems(p)) {
            go_to_page(p);
            return;
        }
    }
}

}

bool page_has_elems(int p)
{
    for (const elemrec *e : work_elems())
        if ((e->pflags & PF_USED) && e->place.page == p + 1) return true;
    return false;
}

void go_to_page(int p, bool zones)
{
    store_current();
    cnv.page = static_cast<std::int16_t>(p);
    load_page();
    show_page();
    // Taken again after loading, so the undo point belongs to the new page and not to the one just
    // stored.
    save_undo();
    draw_status();
    if (zones) {
        del_elem_zones();
        add_elem_zones();
    }
    sel_view_w();
}

void next_page(int pages) { step_page(pages, 1); }
void prev_page(int pages) { step_page(pages, -1); }

void no_prompts_page(int pages)
{
    // Pages count from 0 here and from 1 in the message.
    errmsg(msg_no_prompts, cnv.page + 1);
    next_page(pages);
}
