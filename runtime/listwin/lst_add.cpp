// The Add step: add_fn fills a row opened after an entry, and its record
// becomes a new entry there; appending at the end of the list.
#include "runtime/listwin/listwin_state.h"

using listwin::state;

namespace {

constexpr int add_row_blanks = 17;   // the marks and the start of the record's row

// A new entry after `after`; with no entry to follow, the new first entry.
void link_new(lst_slot &slot, lst_node *node, lst_node *after)
{
    if (after != nullptr || slot.head == nullptr)
        ins_after_lst(node, after);
    else
        ins_before_lst(node, slot.head);
}

}

extern "C" lst_node *add_key_lst(lst_node *after)
{
    lst_slot *slot = listwin::current_slot();
    if (slot == nullptr) return after;
    bool next_page = false;
    if (after != nullptr) {
        if (++cur_row > lstrow_n) {
            cur_row = first_row;
            next_page = true;
        }
        if (dsp_lst != nullptr) dsp_lst(cur_row, nullptr);
        rephoriz_w(cur_row, mark_col - 1, NORMAL, add_row_blanks, ' ');
        if (cur_row < lstrow_n) show_lst_rows(cur_row + 1, after->next, -1);
    }
    void *record = add_fn != nullptr ? add_fn(cur_row, nullptr) : nullptr;
    if (record == nullptr) {
        if (after == nullptr) return after;
        if (next_page) {
            // The opened row was the first of the next page: show after's own
            // page again, with after on its last row, as before the step.
            cur_row = lstrow_n;
            show_lst_rows(lstrow_n, after, 1);
        } else {
            show_lst_rows(cur_row, after->next, -1);
            --cur_row;
        }
        return after;
    }
    auto *node = static_cast<lst_node *>(xalloc(sizeof(lst_node)));
    node->data = record;
    link_new(*slot, node, after);
    if (next_page) {
        // The new entry opened the next page: it is the one on its first row.
        slot->top = node;
        ++state.page;
    }
    return node;
}

extern "C" void *append_lst(void)
{
    lst_node *entry = last_lst();
    if (add_fn != nullptr) entry = add_key_lst(entry);
    return entry != nullptr ? entry->data : nullptr;
}

extern "C" void *append_lst_chk(void)
{
    const lst_slot *slot = listwin::current_slot();
    if (slot == nullptr || slot->head == nullptr) {
        errmsg("There Are NO Entries to Change");
        return nullptr;
    }
    return append_lst();
}
