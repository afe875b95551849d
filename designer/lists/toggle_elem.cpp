/*
 * Flips an element between selected and not selected, then puts it back at its default place. All
 * refusals come before the flip, so a refused element is left unchanged. The designer's hook and
 * the repaint come last and therefore see the new state.
 */
#include "designer/lists/toggle_elem.h"
#include "model/kind/designer_kind.h"
#include "model/records/elemrec.h"
#include "model/records/lst_no.h"
#include "model/records/pflags.h"
#include "model/records/text_field.h"
#include "wexlo.h"

namespace designer {

namespace {

// A selected element keeps its selection while it holds any link.
constexpr std::uint32_t link_bits = PF_XREF_INPUT | PF_XREF_UPDATE | PF_XREF_OUTPUT | PF_XREF_APPEND;

}

// Runs in both directions, so a place chosen earlier is lost on de-selecting too.
void reset_placement(elemrec &e)
{
    placement &p = e.place;
    p.page = 1;
    p.prompt_row = 1;
    p.prompt_col = 1;
    p.field_row = 1;
    if (e.list_no == lst_no::menu_items) {
        p.prompt_attr = 2;
        p.field_col = 1;
        p.area = area_menu_item;
        return;
    }
    p.prompt_attr = 1;
    // Leaves one blank column after the prompt: a prompt of 4 characters fills columns 1 to 4 and
    // the field starts at 4 + 2 = 6.
    p.field_col = static_cast<std::uint8_t>(text(e.prompt).size() + 2);
    p.field_attr = static_cast<std::uint8_t>(kind().select_field_attr);
    // Extras keep their own order words, which follow their position in the list. Menu items keep
    // theirs by returning above.
    if (e.list_no != lst_no::extras) e.order = order_table;
}

void toggle_elem(int row, void *record)
{
    if (record == nullptr) return;
    elemrec &e = *static_cast<elemrec *>(record);
    if (e.segmented != 0) return;
    const bool used = (e.pflags & PF_USED) != 0;
    // The rule is asked while the Used bit still has its old value; report_menu_toggle_ok relies
    // on that to let a selected item go.
    if (text(e.table) == "menu" && kind().menu_toggle_ok != nullptr && !kind().menu_toggle_ok(e)) return;
    if (used && (e.pflags & link_bits) != 0) {
        errmsg("Remove all X-Ref Processes before de-selecting");
        return;
    }
    e.pflags ^= PF_USED;
    reset_placement(e);
    if (kind().toggled != nullptr) kind().toggled(e);
    if (row > 0 && dsp_lst != nullptr) dsp_lst(row, &e);
}

}
