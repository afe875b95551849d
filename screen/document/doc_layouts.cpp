// The screen layouts: each screen's characters with the elements, the extras
// and the menu options placed on it.
#include "designer/definition/def_state.h"
#include "designer/document/doc_layout.h"
#include "designer/document/doc_lists.h"
#include "designer/document/doc_page.h"
#include "designer/document/doc_state.h"
#include "designer/layout/layout_text.h"
#include "model/canvas/canvas.h"
#include "model/canvas/page_store.h"
#include "model/definition/loaded_def.h"
#include "model/records/elemrec.h"
#include "model/records/lst_no.h"
#include "model/records/pflags.h"
#include "model/records/text_field.h"
#include "screen/document/screen_doc.h"
#include "wexlo.h"

#include <algorithm>
#include <string>

namespace screen {

namespace {

using designer::doc;

constexpr int first_print_row = 14;   // screen row 1
// Adding a row counted from 1 gives its print row: screen row 1 lands on 13 + 1 = 14, screen row
// 24 on 37.
constexpr int base = first_print_row - 1;

void doc_layout_head(int screen_no)
{
    designer::doc_heading();
    xdisp_p(4, 2, P_NORMAL, "Screen Layouts");
    disp_p(7, 25, P_NORMAL, "Screen Number : %3d", screen_no);
    designer::doc_rule_part(8, 25, 18);
    designer::doc_ruler(10);
    // The lower ruler goes directly below the last screen row and is left out when it would come
    // too near the page's foot: 24 screen rows put it on row 38, which needs page_lines of at
    // least 41.
    if (pstore.screen_rows + 14 <= doc.page_lines - 3) designer::doc_ruler(pstore.screen_rows + 14);
}

// Type 1 has function keys alone, so its items appear in the key line but not on the screen
// itself.
bool menu_shown() { return def_hdr.screen_type == 0 || def_hdr.screen_type == 2; }

// The first item of list, null when it has none.
const lst_node *first_item(int list)
{
    // An empty list is turned away before sel_lst, which leaves the current list as it was;
    // otherwise the call changes it for the caller too.
    if (!designer::list_has_entries(list)) return nullptr;
    sel_lst(list);
    return lst_tab[cur_lst].head;
}

// Table lists and extras are just placed on the screen. The menu list goes on to build the key
// line, and does so even when its items are not shown on the screen.
void doc_overlay(int list, int screen_no)
{
    const bool menu = list == lst_no::menu_items;
    if (!menu || menu_shown()) {
        for (const lst_node *n = first_item(list); n; n = n->next) {
            const auto *e = static_cast<const elemrec *>(n->data);
            if (e == nullptr || !(e->pflags & PF_USED) || e->place.page != screen_no) continue;
            const placement &p = e->place;
            // Prompt and mask are placed separately, each with its own position and attribute, and
            // the mask stands in for the field's data.
            designer::put_text(base + p.prompt_row, p.prompt_col, p.prompt_attr, text(e->prompt));
            designer::put_text(base + p.field_row, p.field_col, p.field_attr, text(e->mask));
        }
    }
    if (!menu) return;
    // The key line under the screen.
    std::string keys;
    auto add = [&keys](int code, std::string_view label) {
        // A code without a name gives a null pointer, which std::string must not be built from;
        // the label is then printed without a key.
        const char *name = key_name(code);
        keys += std::string(name != nullptr ? name : "") + " " + std::string(label) + "  ";
    };
    add(K_F1, "Help");
    if (def_hdr.screen_type == 0) {
        add(K_CR, "Select");
        add(K_ESC, "Exit");
    } else {
        // Here the screen number is not tested, so each screen's key line names the Used items of
        // the whole menu, not just those placed on it.
        for (const lst_node *n = first_item(list); n; n = n->next) {
            const auto *e = static_cast<const elemrec *>(n->data);
            if (e != nullptr && (e->pflags & PF_USED)) add(e->key_code, text(e->function));
        }
    }
    xdisp_p(first_print_row + cnv.rows, 2, P_NORMAL, keys.c_str());
}

}

void doc_layouts()
{
    int most = 0;
    // The tables and the extras decide how many screens are printed. Menu items do not count, so a
    // definition with a menu alone gets the single page without prompts.
    for (int list = 0; list <= lst_no::no_xref && designer::list_has_entries(list); ++list)
        most = std::max(most, highest_screen(list));
    most = std::max(most, highest_screen(lst_no::extras));
    if (most == 0) {
        doc_layout_head(0);
        xdisp_p(15, 24, P_NORMAL, "No Prompts Defined For This Screen");
        designer::doc_eject();
        return;
    }
    // The work file is opened only if no page file is open yet, and the canvas is loaded from the
    // definition's layout only if that opening fails. This must be settled before
    // read_layout_page.
    if (cnv.page_fd < 0 && open_work_file() < 0) load_canvas(designer::def_layout());
    for (int s = 1; s <= most; ++s) {
        doc_layout_head(s);
        // Layout pages count from 0 and screens from 1, so screen 1 reads page 0.
        const designer::layout_planes p = designer::read_layout_page(s - 1);
        // A page without rows prints no background, yet the elements below are still placed. The
        // width is cut at 80 columns.
        if (p.rows > 0) designer::doc_layout_rows(p, first_print_row, 1, p.rows, std::min(80, p.width));
        // The background is printed first and the overlays follow, with extras after the table
        // elements and menu items last.
        for (int list = 0; list <= lst_no::no_xref && designer::list_has_entries(list); ++list) doc_overlay(list, s);
        doc_overlay(lst_no::extras, s);
        doc_overlay(lst_no::menu_items, s);
        designer::doc_eject();
    }
    // The overlays have moved the current list, so the main table is selected again before
    // leaving.
    sel_lst(lst_no::main_table);
}

}
