// List 19: one item per compute of the computes file, keeping what the
// definition stored for it (its processes, its place).
#include "designer/lists/def_lists.h"
#include "designer/lists/generators.h"
#include "model/records/elemrec.h"
#include "model/records/lst_no.h"
#include "model/records/text_field.h"
#include "wexlo.h"

namespace designer {

namespace {
comp_reader reader = nullptr;
// Items given out in the current build, and so also the position of the next one. It lasts between
// calls and returns to 0 only when the reader runs out.
int made = 0;
}

void set_comp_reader(comp_reader r) { reader = r; }

elemrec *comp_item(const elemrec &compute)
{
    constexpr int n = lst_no::computes;
    const int index = made++;
    // Stored records are matched by position, not by name: with a stored count of 3, computes 0 to
    // 2 read records first to first + 2 and compute 3 starts as a new item. The assignments below
    // then let the computes file overrule what was stored.
    elemrec *e = index < def_hdr.count[n] ? read_def_item(def_hdr.first[n] + index) : new_item(n);
    set_text(e->table, "comp");
    e->name = compute.name;
    e->prompt = compute.prompt;
    e->mask = compute.mask;
    e->type = compute.type;
    e->occurrence = compute.occurrence;
    e->order = compute.order;
    // The placement without the painter's work bytes 7 to 10.
    e->place.page = compute.place.page;
    e->place.prompt_row = compute.place.prompt_row;
    e->place.prompt_col = compute.place.prompt_col;
    e->place.prompt_attr = compute.place.prompt_attr;
    e->place.field_row = compute.place.field_row;
    e->place.field_col = compute.place.field_col;
    e->place.field_attr = compute.place.field_attr;
    e->place.area = compute.place.area;
    e->pflags = compute.pflags;
    e->list_no = static_cast<std::int16_t>(n);
    return e;
}

void *next_comp_item()
{
    const elemrec *compute = reader != nullptr ? reader() : nullptr;
    if (compute == nullptr) {
        // The count may change only here, at the end, because comp_item still needs the stored
        // count to tell records to read from items to make.
        def_hdr.count[lst_no::computes] = static_cast<std::int16_t>(made);
        made = 0;
        return nullptr;
    }
    return comp_item(*compute);
}

}
