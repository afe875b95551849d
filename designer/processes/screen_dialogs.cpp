// The dialogs the screen and batch designers' process menus run beside those
// of every designer: protected and wrapped fields, a condition on the input,
// the copy of another element, the menu items' key check and the link kind.
#include "designer/computes/comp_editors.h"
#include "designer/dialogs/framed_window.h"
#include "designer/dict_nodes/dict_nodes.h"
#include "designer/dictionary/type_table.h"
#include "designer/processes/combo_rules.h"
#include "designer/processes/link_bits.h"
#include "designer/processes/screen_dialogs.h"
#include "designer/processes/element_dialogs.h"
#include "model/records/lst_no.h"
#include "model/records/pflags.h"
#include "model/records/text_field.h"
#include "wexlo.h"

#include <string>

namespace designer {

void set_protect(elemrec &e)
{
    if (!combo_ok(e, PF_PROTECTED)) return;
    // A toggle: combo_ok does not refuse a bit for being set already, so a second call takes the
    // protection off again.
    e.pflags ^= PF_PROTECTED;
    // A warning and not a refusal. It comes after the toggle, so it is shown only when protection
    // was just switched on, and the bit stays set.
    if ((e.pflags & PF_PROTECTED) && (e.pflags & (PF_XREF_INPUT | PF_XREF_UPDATE)))
        errmsg("Warning !\nThis field is also a cross reference link.\nIf the x-ref link fails you will have an\n"
               "endless loop !\n");
}

void set_wrap(elemrec &e)
{
    if (!combo_ok(e, PF_WRAP)) return;
    e.pflags ^= PF_WRAP;
}

void set_cond(elemrec &e, const char *title)
{
    if (!combo_ok(e, PF_CONDITION)) return;
    const int answer = change_or_delete((e.pflags & PF_CONDITION) != 0, " Conditional ? ");
    if (answer == answer_leave) return;
    if (answer == answer_delete) {
        e.pflags &= ~PF_CONDITION;
        return;
    }
    const std::string table(text(e.table)), name(text(e.name));
    // Only a result of 1 sets the bit. Any other clears it, even if the element had a condition
    // before Change was chosen.
    if (edit_cond(table.c_str(), name.c_str(), 90, title, e.occurrence, cur_lst) == 1)
        e.pflags |= PF_CONDITION;
    else
        e.pflags &= ~PF_CONDITION;
}

// The callback set_copy hands to pick_elem together with &e, so record must point to an elemrec.
// It fills in the copy source; the PF_COPY bit is left to set_copy.
void take_copy_source(tblnode *t, elemnode *n, void *record, char)
{
    auto &e = *static_cast<elemrec *>(record);
    // A linked table is known by its link name, the main table by its own.
    set_text(e.copy_table, t->link_name[0] != '\0' ? t->link_name : t->name);
    set_text(e.copy_elem, n->name);
    // Going through unsigned char keeps codes above 127 positive: where char is signed, byte 200
    // would otherwise be stored as -56.
    e.key_code = static_cast<std::int16_t>(static_cast<unsigned char>(n->subtype));
    e.copy_index = n->index;
    e.copy_occurrence = n->occurrence;
    e.copy_list = n->list_no;
}

void set_copy(elemrec &e)
{
    if (!combo_ok(e, PF_COPY)) return;
    const int answer = change_or_delete((e.pflags & PF_COPY) != 0, " Copy Field ? ");
    if (answer == answer_leave) return;
    if (answer == answer_delete) {
        e.pflags &= ~PF_COPY;
        return;
    }
    // A nonzero result sets the bit. Zero clears it, also for an element that was a copy before,
    // so the bit follows the latest choice.
    if (pick_elem(dict, type_class(e.type), 31, take_copy_source, &e) != 0)
        e.pflags |= PF_COPY;
    else
        e.pflags &= ~PF_COPY;
}

int dup_fkey()
{
    const lst_node *head = lst_tab[lst_no::menu_items].head;
    // Starting b after a compares each pair once and no item with itself: three items give three
    // comparisons. The first match returns, so one message appears however many duplicates there
    // are. Entries without data are skipped.
    for (const lst_node *a = head; a != nullptr; a = a->next)
        for (const lst_node *b = a->next; b != nullptr; b = b->next) {
            const auto *x = static_cast<const elemrec *>(a->data);
            const auto *y = static_cast<const elemrec *>(b->data);
            if (x != nullptr && y != nullptr && x->key_code == y->key_code) {
                errmsg("Duplicate Key Assignment");
                return 1;
            }
        }
    return 0;
}

// Settles the link kind before set_xref_link does the work. An element already linked for input or
// update keeps that kind without being asked, input being tested first; the others choose from the
// menu, and Esc there leaves the element as it was.
void set_link_type(elemrec &e)
{
    std::uint32_t bits = 0;
    if (e.pflags & PF_XREF_INPUT) {
        bits = PF_XREF_INPUT;
    } else if (e.pflags & PF_XREF_UPDATE) {
        bits = PF_XREF_UPDATE;
    } else {
        static char input[] = "Input";
        static char update[] = "Update";
        const choice_item items[] = {{2, 2, input}, {3, 2, update}, {NORMAL, REVVID, nullptr}};
        framed_window w(12, 60, 4, 19);
        border_title(19, "Link Types ");
        keys_w(K_F1, help_prompt, 0);
        cursor(OFF);
        const int pick = choice_bar(items, 0, 29);
        if (pick != 0 && pick != 1) return;
        bits = pick == 0 ? PF_XREF_INPUT : PF_XREF_UPDATE;
    }
    set_xref_link(e, bits);
}

}
