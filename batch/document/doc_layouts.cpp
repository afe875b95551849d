// The batch's screen: screen 0's characters with the shown elements, computes
// and extras placed on it.
#include "batch/document/batch_doc.h"
#include "designer/definition/def_state.h"
#include "designer/document/doc_layout.h"
#include "designer/document/doc_lists.h"
#include "designer/document/doc_page.h"
#include "designer/document/doc_state.h"
#include "designer/layout/layout_text.h"
#include "model/canvas/canvas.h"
#include "model/canvas/page_store.h"
#include "model/records/elemrec.h"
#include "model/records/lst_no.h"
#include "model/records/text_field.h"
#include "wexlo.h"

#include <algorithm>

namespace batch {

namespace {

using designer::doc;

constexpr int first_print_row = 14;   // screen row 1
// Screen row 1 becomes print row 13 + 1 = 14, the row where doc_layouts starts the canvas, so the
// overlaid texts line up with it.
constexpr int base = first_print_row - 1;

void doc_layout_head()
{
    designer::doc_heading();
    xdisp_p(4, 2, P_NORMAL, "Batch Screen Layouts");
    designer::doc_ruler(10);
    // The lower ruler is drawn only if four lines remain below it: with 25 screen rows it goes on
    // row 39 and needs page_lines of at least 43.
    if (doc.page_lines - 4 >= pstore.screen_rows + 14) designer::doc_ruler(pstore.screen_rows + 14);
}

// Puts prompts and masks over the canvas rows, so it has to run after they are printed. It leaves
// the given list current.
void doc_overlay(int list)
{
    if (!designer::list_has_entries(list)) return;
    sel_lst(list);
    for (const lst_node *n = lst_tab[cur_lst].head; n; n = n->next) {
        const auto *e = static_cast<const elemrec *>(n->data);
        if (e == nullptr || !displayed(*e)) continue;
        const placement &p = e->place;
        designer::put_text(base + p.prompt_row, p.prompt_col, p.prompt_attr, text(e->prompt));
        designer::put_text(base + p.field_row, p.field_col, p.field_attr, text(e->mask));
    }
}

}

void doc_layouts()
{
    doc_layout_head();
    if (!runs_on_screen()) {
        xdisp_p(15, 13, P_NORMAL, "No Screen Defined. This Batch Runs In The Background.");
        designer::doc_eject();
        return;
    }
    // The stored layout is loaded only when no page file is open and the work file cannot be
    // opened either.
    if (cnv.page_fd < 0 && open_work_file() < 0) load_canvas(designer::def_layout());
    const designer::layout_planes p = designer::read_layout_page(0);
    const int rows = std::min(p.rows, pstore.screen_rows - 1);
    if (rows > 0) designer::doc_layout_rows(p, first_print_row, 1, rows, std::min(80, p.width));
    // The walk ends at the first empty table list; computes and extras lie outside it and are
    // tried separately.
    for (int list = 0; list <= lst_no::no_xref && designer::list_has_entries(list); ++list) doc_overlay(list);
    doc_overlay(lst_no::computes);
    doc_overlay(lst_no::extras);
    designer::doc_eject();
    sel_lst(lst_no::main_table);
}

}
