// The merge of stored records into a generated list: a stored record lands on
// the first generated item of the same element not yet merged, so repeated
// elements take their stored records in stored order.
#include "designer/lists/load_items.h"
#include "designer/dictionary/table_file.h"
#include "designer/lists/def_lists.h"
#include "model/records/elemrec.h"
#include "model/records/lst_no.h"
#include "model/records/pflags.h"
#include "model/records/text_field.h"
#include "wexlo.h"

#include <array>
#include <string>

namespace designer {

namespace {

xref_loader loader = nullptr;

elemrec *unmerged_item(int list, std::int32_t id)
{
    for (lst_node *n = lst_tab[list].head; n != nullptr; n = n->next) {
        auto *e = static_cast<elemrec *>(n->data);
        if (e != nullptr && !(e->work_bits & work_merged) && e->element_id[0] == id) return e;
    }
    return nullptr;
}

void follow_link(int list, const elemrec &elem)
{
    int handle = -1;
    const std::string table(text(elem.xref_table));
    if (open_tbl(table.c_str(), &handle) == 1 && handle >= 0) {
        if (loader != nullptr) loader(elem, handle);
        load_items(elem.xref_list);
        close_tbl(handle);
    }
    sel_lst(list);
}

}

void set_xref_loader(xref_loader l) { loader = l; }

void load_items(int list)
{
    if (sel_lst(list) < 0) return;
    int taken = 0;
    for (int r = def_hdr.first[list]; r > 0 && taken < def_hdr.count[list]; ++r, ++taken) {
        std::array<std::uint8_t, elemrec_size> b{};
        get_rec(def_fd, r, b.data());
        elemrec stored{};
        decode(b, stored);
        elemrec *e = unmerged_item(list, stored.element_id[0]);
        if (e == nullptr) continue;   // its element left the table
        const auto occurrence = e->occurrence;
        const char key_type = e->key_type;
        const char type = e->type;
        const auto name = e->name;
        *e = stored;
        e->occurrence = occurrence;
        e->key_type = key_type;
        e->type = type;
        e->name = name;
        e->work_bits = work_merged;   // marks read from a file mean nothing here
        e->list_no = static_cast<std::int16_t>(list);
        if (e->type == 'E') e->pflags &= PF_USED;
        if ((e->pflags & PF_INCREMENT) && e->key_type == 'N') e->pflags &= ~PF_INCREMENT;
        // A link number outside the x-ref lists, or back to this list, would
        // merge forever.
        if (lst_no::is_xref(e->xref_list) && e->xref_list != list && !text(e->xref_table).empty() &&
            !(e->work_bits & work_linked)) {
            e->work_bits = static_cast<std::int16_t>(e->work_bits | work_linked);
            // The list may be swapped out and back while the link is followed:
            // work from a copy, and find items afresh afterwards.
            const elemrec linked = *e;
            follow_link(list, linked);
        }
    }
}

int order_cmp(void *a, void *b)
{
    return static_cast<const elemrec *>(a)->order > static_cast<const elemrec *>(b)->order;
}

}
