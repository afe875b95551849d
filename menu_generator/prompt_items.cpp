// Prompt items from the records of the open menu file.
#include "menu_generator/gen_exits.h"
#include "menu_generator/gen_state.h"
#include "menu_generator/menu_file.h"
#include "menu_generator/mnuitem.h"
#include "wexlo.h"

namespace menugen {

namespace {

int next_record = 1;    // next prompt record; 1 again after the last
int date_record = -1;   // next date/time record; -1 before the first call

mnuitem *item_of(const mnu_prompt &p)
{
    mnuitem *m = new_prompt();
    m->name = p.name.substr(0, 10);
    m->text = p.text.substr(0, 30);
    m->action = p.action.substr(0, 20);
    m->text_len = static_cast<int>(m->text.size());
    m->screen = p.screen;
    m->row = p.row;
    m->col = p.col;
    m->attr = p.attr;
    m->submenu = p.submenu;
    m->command = p.command;
    m->sub_row = p.sub_row;
    m->sub_col = p.sub_col;
    m->word72 = p.word72;
    m->word74 = p.word74;
    m->order = p.order;
    m->flags = p.flags;
    m->list_number = cur_lst;
    return m;
}

mnu_prompt read_prompt(int n)
{
    mnu_bytes b{};
    get_rec(menu_fd(), n, b.data());
    return decode_prompt(b);
}

// Where a prompt or field is drawn must be on the menu's screens: the
// generated program indexes its window table by screen.
void check_place(const mnu_prompt &p, int n, bool field)
{
    const char *what = field ? "date/time field" : "prompt";
    const char *menu = gen.menu_name.c_str();
    if (!field && (p.screen < 1 || p.screen > max_menu_number + 1))
        gen_fail("Menu %s, %s %d: screen %d is out of range", menu, what, n, p.screen);
    if (p.row < 1 || p.row > page_rows)
        gen_fail("Menu %s, %s %d: row %d is out of range", menu, what, n, p.row);
    if (p.col < 1 || p.col > page_cols)
        gen_fail("Menu %s, %s %d: column %d is out of range", menu, what, n, p.col);
    // A prompt that runs off the screen would size its menu's window past it;
    // styles D and N put "%2d. " before the text.
    if (!field) {
        const int room = gen.style == 'N' || gen.style == 'D' ? 4 : 0;
        const int last = p.col + static_cast<int>(p.text.size()) - 1 + room;
        if (last > page_cols)
            gen_fail("Menu %s, %s %d: its text runs off the screen to column %d", menu, what, n, last);
    }
    if ((p.attr & 0x0F) < 1 || (p.attr & ~0x1F) != 0)
        gen_fail("Menu %s, %s %d: attribute %d is out of range", menu, what, n, p.attr);
}

}

mnuitem *new_prompt() { return new mnuitem; }

void free_datefld(void *item) { delete static_cast<mnuitem *>(item); }

void *next_prompt()
{
    if (next_record == 1) gen.largest_screen = 0;
    if (next_record > gen.prompt_count) {
        next_record = 1;
        return nullptr;
    }
    mnu_prompt p = read_prompt(next_record);
    check_place(p, next_record, false);
    ++next_record;
    if (p.screen > gen.largest_screen) gen.largest_screen = p.screen;
    return item_of(p);
}

void *next_datefld()
{
    if (date_record < 0) date_record = gen.prompt_count + 1;
    if (date_record > gen.prompt_count + 2) {
        date_record = -1;
        return nullptr;
    }
    int n = date_record++;
    mnu_prompt p = read_prompt(n);
    if (p.flags & show_datefld) check_place(p, n, true);
    return item_of(p);
}

int cmp_order(void *a, void *b)
{
    return static_cast<mnuitem *>(a)->order > static_cast<mnuitem *>(b)->order;
}

}
