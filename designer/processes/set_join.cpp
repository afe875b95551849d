// set Join: the key of an x-ref list that the linking element is matched with.
#include "designer/processes/element_dialogs.h"
#include "designer/xref/xref_slots.h"
#include "model/records/pflags.h"
#include "model/records/text_field.h"
#include "wexlo.h"

#include <string>

namespace designer {

namespace {

// Searches the current list for an element other than e that carries PF_JOIN and returns the
// first, or null. Since e itself is passed over, set_join can still take the mark off it.
const elemrec *other_joined(const elemrec &e)
{
    // With no list selected, cur_lst would index before the start of lst_tab.
    if (cur_lst < 0) return nullptr;
    for (const lst_node *n = lst_tab[cur_lst].head; n != nullptr; n = n->next) {
        const auto *o = static_cast<const elemrec *>(n->data);
        if (o != nullptr && o != &e && (o->pflags & PF_JOIN) != 0) return o;
    }
    return nullptr;
}

}

void set_join(elemrec &e)
{
    const std::string name(text(e.name));
    if (e.key_type == 'N') {
        errmsg("Element %s is Not Keyed %c", name.c_str(), e.key_type);
        return;
    }
    const link_memory &link = xref_link();
    // A segmented key has to be the linked element itself, by element_id; for others the same type
    // is enough.
    const bool differs = e.segmented != 0 ? e.element_id != link.elem.element_id : e.type != link.type;
    if (differs) {
        errmsg("Cannot Join to element of different Type");
        e.pflags &= ~PF_JOIN;
        return;
    }
    if (const elemrec *o = other_joined(e)) {
        const std::string other(text(o->name));
        errmsg("Link Already Set to %s", other.c_str());
        return;
    }
    // No other element of the list is joined at this point, so a first call sets the mark and a
    // second clears it.
    e.pflags ^= PF_JOIN;
}

}
