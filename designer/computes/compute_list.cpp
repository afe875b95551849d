/*
 * Connects the items of the computes and conditions lists with their nodes in the dictionary. Item
 * and node are tied by name, with no pointer between them, so the names built for editing and
 * those compared in co_node_used must keep the same form. Adding a compute runs its editor first
 * and then fills, counts, selects and shows the item.
 */
#include "designer/computes/compute_list.h"
#include "designer/computes/comp_editors.h"
#include "designer/lists/toggle_elem.h"
#include "designer/processes/compute_item.h"
#include "designer/startup/designer_state.h"
#include "model/kind/designer_kind.h"
#include "model/records/elemrec.h"
#include "model/records/lst_no.h"
#include "model/records/pflags.h"
#include "model/records/text_field.h"
#include "wexlo.h"

#include <cstdlib>
#include <string>

namespace designer {

namespace {

constexpr int compute_help = 201;
constexpr int global_cond_help = 90;
constexpr const char *cond_prefix = "comp";

// Gives the first item that match accepts, skipping nodes without data. The list number indexes
// lst_tab directly, so it must be in range.
const elemrec *find_item(int list, auto &&match)
{
    for (const lst_node *n = lst_tab[list].head; n != nullptr; n = n->next)
        if (n->data != nullptr && match(*static_cast<const elemrec *>(n->data)))
            return static_cast<const elemrec *>(n->data);
    return nullptr;
}

}

void *add_compute_item(int row, void *record)
{
    if (record != nullptr) {
        auto &e = *static_cast<elemrec *>(record);
        const std::string name(text(e.name));
        edit_compute(compute_help, true, name.c_str());
        return record;
    }
    // Until the editor returns a compute the item is provisional: it is freed on null, before the
    // header count is raised.
    elemrec *e = new_item(cur_lst);
    const elemnode *compute = edit_compute(compute_help, false, "");
    if (compute == nullptr) {
        std::free(e);
        return nullptr;
    }
    // The current list can be -1 when none is selected, which must not index the counts.
    if (cur_lst >= 0 && cur_lst < lst_no::count) ++def_hdr.count[static_cast<std::size_t>(cur_lst)];
    fill_compute_item(*e, compute->name, compute->type_class == 'N' ? 'N' : 'D', kind().table_extra_lines);
    // The flag is tested first because toggling an item already in use would turn it off.
    if ((e->pflags & PF_USED) == 0) toggle_elem(row, e);
    if (dsp_lst != nullptr) dsp_lst(row, e);
    return e;
}

void edit_global_cond(int row, void *record)
{
    if (record == nullptr) return;
    auto &e = *static_cast<elemrec *>(record);
    if ((e.pflags & PF_USED) == 0) toggle_elem(row, &e);
    const std::string name(text(e.name));
    // The item "total" gets the condition "comptotal" with index -1, the same joined name that
    // co_node_used builds for the conditions list.
    edit_cond(cond_prefix, name.c_str(), global_cond_help, "Print Record", -1, lst_no::conditions);
}

bool co_node_used(const elemnode &node)
{
    if (node.type_class != 'c') return true;   // a compute is kept while its item is
    const std::string name(node.name);
    if (node.list_no == lst_no::conditions)
        return find_item(lst_no::conditions, [&](const elemrec &e) {
                   return (e.pflags & PF_USED) != 0 && cond_prefix + std::string(text(e.name)) == name;
               }) != nullptr;
    // The list number comes from the node and is checked before it indexes lst_tab.
    if (node.list_no < 0 || node.list_no >= lst_no::count) return false;
    // An element's condition is named by its table and short name.
    constexpr std::uint32_t goto_used = PF_GOTO | PF_USED, cond_used = PF_CONDITION | PF_USED;
    // For table "cust" and short name "name", both "custname" and "compname" are accepted,
    // provided the occurrence equals the node's index. Comparing with the whole mask demands both
    // flags: a condition flag on an item no longer used does not keep the node.
    return find_item(node.list_no, [&](const elemrec &e) {
               const std::string table(text(e.table)), short_name(text(e.name));
               const bool named = table + short_name == name || cond_prefix + short_name == name;
               // A GoTo condition is named by the table and the field numbers.
               const bool go_to = name.starts_with(table + " ") && (e.pflags & goto_used) == goto_used;
               return go_to || (named && e.occurrence == node.index &&
                                ((e.pflags & goto_used) == goto_used || (e.pflags & cond_used) == cond_used));
           }) != nullptr;
}

}
