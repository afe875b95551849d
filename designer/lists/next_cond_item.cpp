// List 16: the five global conditions; those the definition stores are read
// back, the rest made anew.
#include "designer/lists/def_lists.h"
#include "designer/lists/generators.h"
#include "model/records/elemrec.h"
#include "model/records/lst_no.h"
#include "model/records/pflags.h"
#include "model/records/text_field.h"

#include <cstdio>

namespace designer {

namespace {
constexpr int conditions = 5;
int made = 0;
}

void *next_cond_item()
{
    constexpr int n = lst_no::conditions;
    if (made >= conditions) {
        made = 0;
        return nullptr;
    }
    const int index = made++;
    elemrec *e = nullptr;
    // With two conditions stored, positions 0 and 1 are read back and positions 2 to 4 become
    // condition3 to condition5.
    if (index < def_hdr.count[n]) {
        e = read_def_item(def_hdr.first[n] + index);
    } else {
        e = new_item(n);
        char name[24];
        std::snprintf(name, sizeof name, "condition%d", index + 1);
        set_text(e->table, "cond");
        set_text(e->name, name);
        // A condition made anew starts unselected, whereas one read back keeps its stored bit.
        e->pflags &= ~PF_USED;
    }
    // Set on both paths, so the area of a stored record is overruled too.
    e->place.area = area_condition;
    return e;
}

}
