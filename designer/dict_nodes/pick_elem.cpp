// The element picker: the elements of one type class, a table at a time, in
// pages of six rows.
#include "designer/dict_nodes/dict_nodes.h"
#include "designer/dict_nodes/occ_text.h"
#include "model/records/lst_no.h"
#include "wexlo.h"

#include <algorithm>
#include <string>
#include <vector>

namespace designer {

namespace {

constexpr int page_rows = 6;

// Asks for both a non-zero count and a chained element of the class. A class without a counter,
// anything but 'A', 'N' or 'D', gives false.
bool has_class(tblnode &t, char type_class)
{
    const std::int16_t *count = class_count(t, type_class);
    if (!count || *count == 0) return false;
    for (const elemnode *e = t.elems; e; e = e->next)
        if (e->type_class == type_class) return true;
    return false;
}

// The next table after from (wrapping, from itself included last) that has
// elements of the class.
tblnode *next_table(tblnode *chain, tblnode *from, char type_class)
{
    tblnode *t = from;
    do {
        // Steps before testing, so from is tried last; after the chain's end the walk goes on at
        // its head. The loop ends only if from is a node of chain.
        t = t->next ? t->next : chain;
        if (has_class(*t, type_class)) return t;
    } while (t != from);
    return from;
}

// Ties a level of mouse zones to a scope, so both ways out of pick_elem drop the picker's zones.
struct zone_level {
    zone_level() { ++mouse_level; }
    ~zone_level() { mouse_delete_level(mouse_level--); }
    zone_level(const zone_level &) = delete;
    zone_level &operator=(const zone_level &) = delete;
};

// The picker's position: the current element is first + row, and first is a multiple of page_rows.
// The pointers in elems belong to the dictionary chain and hold only while its nodes live.
struct picker {
    tblnode *table = nullptr;
    char type_class = 0;
    std::vector<elemnode *> elems;
    int first = 0;   // the page's first element
    int row = 0;     // the current row within the page

    // Paging runs over the elements actually chained, so a count that has
    // drifted from them cannot send a row past the last element.
    void load(tblnode *t)
    {
        table = t;
        elems.clear();
        for (elemnode *e = t->elems; e; e = e->next)
            if (e->type_class == type_class) elems.push_back(e);
        first = row = 0;
    }
    int count() const { return static_cast<int>(elems.size()); }
    int current() const { return first + row; }
    // The last page may be short: with 8 elements and first at 6, min(6, 2) - 1 gives row 1.
    int page_last_row() const { return std::min(page_rows, count() - first) - 1; }

    // Splits an element number into page and row: element 7 gives first 6 and row 1. i must lie
    // within the list, which up and down ensure by wrapping at both ends.
    void go_to(int i)
    {
        first = i / page_rows * page_rows;
        row = i - first;
    }
    void up() { go_to(current() == 0 ? count() - 1 : current() - 1); }
    void down() { go_to(current() + 1 >= count() ? 0 : current() + 1); }

    std::string heading() const
    {
        std::string h;
        if (table->xref_name[0])
            h = std::string(table->xref_name) + "." + table->link_name + "->" + table->name;
        else if (table->list_no == lst_no::computes && type_class == 'N')
            h = "COMPUTES";
        else
            h = table->name;
        // Cut to the 30 columns from column 2, which keeps it clear of "Occ Idx" at column 33.
        return h.substr(0, 30);
    }

    void show() const
    {
        frame_w(boxset, 5);
        ndisp_w(1, 2, REVVID, 30, heading().c_str());
        xdisp_w(1, 33, REVVID, "Occ Idx");
        // The zones are rebuilt at each redraw; without clearing, those of the previous page or
        // table would remain.
        mouse_clear_level();
        int r0, c0, width, height;
        // Mouse zones are placed from the window's absolute position, while the display calls use
        // rows and columns within the window.
        abs_w(&r0, &c0, &width, &height);
        for (int r = 0; r < page_rows; ++r) {
            const int i = first + r;
            if (i >= count()) {
                ndispb_w(2 + r, 2, NORMAL, 38, "");
                continue;
            }
            const elemnode &e = *elems[static_cast<std::size_t>(i)];
            const int attr = r == row ? REVVID : NORMAL;
            ndispb_w(2 + r, 2, attr, 38, e.name);
            xdisp_w(2 + r, 32, attr, occ_text(e.index, e.occurrence, false).c_str());
            // Only filled rows get a zone. It carries K_CR and the row number within the page.
            mouse_add_object(r0 + 2 + r, c0 + 1, r0 + 2 + r, c0 + 40, K_CR, r, nullptr);
        }
    }
};

}

// Starts at the first table with an element of the class, so the picker's list is never empty
// while the loop runs. Returns 1 after a selection and 0 on Esc or when no table qualifies.
int pick_elem(tblnode *chain, char type_class, int help, take_fn take, void *node)
{
    tblnode *t = chain;
    while (t && !has_class(*t, type_class)) t = t->next;
    picker p;
    p.type_class = type_class;
    if (t) p.load(t);
    if (!t) {
        errmsg("There are no elements of that type in this table.");
        return 0;
    }
    const zone_level level;
    int win = 0;
    ncreate_w(16, 20, 8, 40, &win);
    keys_w(K_F1, "Help", K_F2, "Next Table", K_CR, "Select", 0);
    for (;;) {
        p.show();
        const int key = inchar();
        switch (key) {
        case '?':
        case K_F1:
            help_msg(help);
            break;
        case K_CR: {
            elemnode *e = p.elems[static_cast<std::size_t>(p.current())];
            // The window is removed before take runs, so the callback does not work underneath it.
            // take receives the chained node itself, not a copy.
            if (top_w(&win)) delete_w();
            if (take) take(p.table, e, node, type_class);
            return 1;
        }
        case K_ESC:
            if (top_w(&win)) delete_w();
            return 0;
        case K_UP: p.up(); break;
        case K_DOWN: p.down(); break;
        // Home and End move one element and push the same key again until the end is reached, so
        // the list is redrawn at each step.
        case K_HOME:
            if (p.current() != 0) {
                p.up();
                push_key(K_HOME);
            }
            break;
        case K_END:
            if (p.current() != p.count() - 1) {
                p.down();
                push_key(K_END);
            }
            break;
        // The page keys go first to the page's edge and only from there across it: with 8
        // elements, PgDn from element 0 goes to 5, then to 6.
        case K_PGUP:
            if (p.row == 0) p.up(); else p.row = 0;
            break;
        case K_PGDN:
            if (p.row == p.page_last_row()) p.down(); else p.row = p.page_last_row();
            break;
        case K_F2: {
            tblnode *n = next_table(chain, p.table, type_class);
            if (n != p.table) p.load(n);
            else p.first = p.row = 0;
            break;
        }
        case M_PRESS:
        case M_RELEASE: {
            // Starts from the current row, and a row outside the filled part of the page is
            // ignored, so current() stays within elems.
            int r = p.row;
            mouse_click(&r, key);
            if (r >= 0 && r <= p.page_last_row()) p.row = r;
            break;
        }
        default:
            break;
        }
    }
}

}
