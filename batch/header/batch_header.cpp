/*
 * Runs the entry of a batch's header fields. A table of seven step functions is bound, together
 * with the function that draws the form, into the header object. The steps edit the loaded
 * definition, and show_header redraws every field from it. The full-screen step also reaches into
 * the element lists: a No sets the areas of the elements to 0.
 */
#include "batch/header/batch_header.h"
#include "designer/definition/def_state.h"
#include "designer/definition/file_commands.h"
#include "designer/definition/header_fields.h"
#include "model/kind/designer_kind.h"
#include "model/records/elemrec.h"
#include "model/records/lst_no.h"
#include "model/records/text_field.h"
#include "wexlo.h"

#include <iterator>
#include <string>

namespace batch {

namespace {

using designer::hdr_value_col;

constexpr int label_col = 3;
constexpr int full_screen_row = 7;

using designer::step;

int password() { return designer::edit_password(5); }
int designed_by() { return designer::edit_designed_by(6); }
int next_prog() { return designer::edit_next_prog(8); }

// The steps follow the rows 2 to 8 that show_header draws; moving a field there means changing the
// row its step passes as well.
const lst_step_fn fields[] = {
    step<designer::ask_def_name>, step<designer::hdr_table>, step<designer::hdr_text_file>, step<password>,
    step<designed_by>,            step<hdr_full_screen>,     step<next_prog>,
};

// Selected first: a list swapped out comes back in.
void clear_list(int n)
{
    sel_lst(n);
    for (lst_node *p = lst_tab[n].head; p != nullptr; p = p->next)
        if (p->data != nullptr) static_cast<elemrec *>(p->data)->place.area = 0;
}

}

const header_form header{5, 9, static_cast<int>(std::size(fields)), fields, show_header};

void show_header()
{
    const defhdr &h = def_hdr;
    static const char *const labels[] = {"Batch Name ... : ", "Driving Table  : ", "Text File Name : ",
                                         "Password File  : ", "Designed By .. : ", "Full Screen .. : ",
                                         "Next Prog .... : "};
    for (int n = 0; n < 7; ++n) disp_w(n + 2, label_col, NORMAL, "%s", labels[n]);
    bdisp_w(2, hdr_value_col, REVVID, 8, "%s", designer::def_name().c_str());
    bdisp_w(3, hdr_value_col, REVVID, 8, "%s", std::string(text(h.table)).c_str());
    bdisp_w(4, hdr_value_col, REVVID, 8, "%s", std::string(text(h.text_file)).c_str());
    bdisp_w(5, hdr_value_col, REVVID, 8, "%s", std::string(text(h.password_file)).c_str());
    bdisp_w(6, hdr_value_col, REVVID, 10, "%s", std::string(text(h.designed_by)).c_str());
    bdisp_w(full_screen_row, hdr_value_col, REVVID, 3, "%s", h.full_screen ? "YES" : "NO ");
    bdisp_w(8, hdr_value_col, REVVID, 8, "%s", std::string(text(h.next_prog)).c_str());
}

int hdr_full_screen()
{
    const int key = designer::hdr_switch(full_screen_row, 229, def_hdr.full_screen);
    // Escape leaves the placements alone even when the switch reads No. Any other key with No
    // clears them at once, and a later Yes does not bring them back, because the old areas are
    // overwritten.
    if (key != K_ESC && def_hdr.full_screen == 0) clear_display();
    show_header();
    return key;
}

void clear_display()
{
    for (int n = lst_no::main_table; n <= lst_no::last_xref + 1 && n < lst_no::count; ++n) {
        clear_list(n);
        // The head is tested after clear_list, whose select brings a swapped-out list back in; the
        // walk then ends at the first empty list.
        if (lst_tab[n].head == nullptr) break;
    }
    clear_list(lst_no::computes);
    sel_lst(lst_no::main_table);
}

}
