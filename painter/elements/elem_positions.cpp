// Saved element positions and the width check.
#include "painter/elements/elem_positions.h"

#include "model/canvas/canvas.h"
#include "model/records/elemrec.h"
#include "model/records/lst_no.h"
#include "model/records/pflags.h"
#include "model/records/text_field.h"
#include "wexlo.h"

#include <string>
#include <utility>

namespace {

// Hands f the placement of each Used element on the current page, and does nothing while the work
// list is swapped. Elements number pages from 1 and cnv.page from 0, so cnv.page 0 matches
// place.page 1.
template <class F>
void each_used_on_page(F f)
{
    if (lst_tab[lst_no::work_list].swapped) return;
    for (lst_node *n = lst_tab[lst_no::work_list].head; n != nullptr; n = n->next) {
        auto *e = static_cast<elemrec *>(n->data);
        if (e != nullptr && (e->pflags & PF_USED) && e->place.page == cnv.page + 1) f(e->place);
    }
}

}

void save_positions()
{
    each_used_on_page([](placement &p) {
        // swap_positions relies on this order of the four bytes.
        p.work = {p.prompt_row, p.prompt_col, p.field_row, p.field_col};
    });
}

// Exchanging instead of copying back keeps the replaced positions, so a second call undoes the
// first.
void swap_positions()
{
    each_used_on_page([](placement &p) {
        std::swap(p.work[0], p.prompt_row);
        std::swap(p.work[1], p.prompt_col);
        std::swap(p.work[2], p.field_row);
        std::swap(p.work[3], p.field_col);
    });
}

// Looks at Used elements of all pages, not just the current one. With width 80 a mask of 80
// characters passes and one of 81 is reported. A swapped list is not checked and gives 0.
int check_widths(int width)
{
    if (lst_tab[lst_no::work_list].swapped) return 0;
    for (const lst_node *n = lst_tab[lst_no::work_list].head; n != nullptr; n = n->next) {
        auto *e = static_cast<const elemrec *>(n->data);
        if (e == nullptr || !(e->pflags & PF_USED)) continue;
        if (static_cast<int>(text(e->mask).size()) > width) {
            std::string name(text(e->name));
            std::string table(text(e->table));
            errmsg(msg_too_wide, name.c_str(), table.c_str());
            return 1;
        }
    }
    return 0;
}
