#include "screen/shell/screen_lists.h"
#include "designer/computes/comp_editors.h"
#include "designer/lists/check_menu_sel.h"
#include "designer/lists/list_area.h"
#include "designer/lists/toggle_elem.h"
#include "designer/processes/process_menu.h"
#include "designer/processes/screen_dialogs.h"
#include "model/definition/loaded_def.h"
#include "model/records/elemrec.h"
#include "model/records/lst_no.h"
#include "model/records/pflags.h"
#include "model/records/text_field.h"
#include "painter/design/placement.h"
#include "screen/validation/screen_panel.h"
#include "wexlo.h"

#include <string>

namespace screen {

namespace {

void key_labels()
{
    if (add_fn != nullptr)
        keys_w(K_F1, help_prompt, ' ', toggle_prompt, K_F4, "Process", K_F5, "^A^dd", K_F6, "^D^el", K_F7, "^C^hg",
               K_ESC, "e^X^it", 0);
    else
        keys_w(K_F1, help_prompt, ' ', toggle_prompt, K_F4, "Process", K_ESC, "e^X^it", 0);
}

// The screen's computes have no totals.
constexpr designer::process_item comp_items[] = {
    {"Description       ", [](elemrec &e) { if (designer::dialogs().set_prompt) designer::dialogs().set_prompt(e); }},
    {"display Mask      ", [](elemrec &e) { if (designer::dialogs().set_mask) designer::dialogs().set_mask(e); }},
};

// The list window runs while the list has options to show; an empty list
// (no letters) or one the window cannot show is left at once.
bool list_can_run(int list) { return lst_tab[list].head != nullptr && dsp_lst != nullptr && lstrow_n >= 1; }

}

const designer::process_menu &comp_menu()
{
    static const designer::process_menu menu{comp_items, 25};
    return menu;
}

void list_hooks(int list)
{
    if (list == lst_no::extras || list == lst_no::conditions) cur_fn = nullptr;
    if (list == lst_no::conditions) f4_fn = edit_global_cond;
}

void use_list_style()
{
    static const lst_style style{key_labels, 29, 0};
    set_lst_style(&style);
}

void edit_global_cond(int row, void *record)
{
    if (record == nullptr) return;
    auto &e = *static_cast<elemrec *>(record);
    if ((e.pflags & PF_USED) == 0) designer::toggle_elem(row, &e);
    const std::string name(text(e.name));
    const char *caption = name.starts_with("dconditon") ? "Delete Record" : "Include Record";
    designer::edit_cond("comp", name.c_str(), 90, caption, -1, lst_no::conditions);
}

void cmd_data()
{
    if (!designer::start_list_command()) return;
    const std::string table(text(def_hdr.table));
    disp_w(designer::list_heading_row(), 6, BOLD, "Table <%s>", table.c_str());
    designer::show_list_heading();
    sel_lst(lst_no::main_table);
    edit_lst();
    renum_order();
    designer::clear_list_area();
}

int check_menu_opts()
{
    if (designer::check_menu_sel() != 0) return 1;
    return designer::dup_fkey();
}

void cmd_menu_opts()
{
    if (!designer::start_list_command()) return;
    sel_lst(lst_no::menu_items);
    disp_w(designer::list_heading_row(), 5, BOLD, " <Menu Options> ");
    // The user mends the options inside the loop; a list that cannot be shown
    // cannot be mended, and is left rather than asked for again and again.
    while (list_can_run(lst_no::menu_items)) {
        edit_lst();
        if (check_menu_opts() == 0) break;
    }
    designer::clear_list_area();
    sel_lst(lst_no::main_table);
}

}
