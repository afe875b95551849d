// File Import: an old report definition, its table template and its old
// layout made into a new definition, which the designer then holds as any
// other (Save writes it).
#include "designer/definition/definition.h"
#include "model/areas/design_state.h"
#include "designer/definition/file_commands.h"
#include "designer/import/import.h"
#include "designer/import/import_state.h"
#include "designer/leaving/leaving.h"
#include "designer/startup/init_lists.h"
#include "model/canvas/planes.h"
#include "model/records/lst_no.h"
#include "model/records/text_field.h"
#include "wexlo.h"

namespace designer {

namespace {

// The new definition's name in its own window; the last key.
int ask_new_name()
{
    int win = 0;
    ncreate_w(5, 14, 3, 32, &win);
    frame_w(boxset, 5);
    disp_w(2, 3, NORMAL, "New Report Name:");
    const int key = ask_def_name();
    if (top_w(&win)) delete_w();
    return key;
}

void run_import()
{
    if (ask_save() < 0) return;
    imp().mode = true;
    if (pick_import() == K_ESC) return;

    forget_design();
    if ((def_flags & def_loaded) != 0 || definition_loaded()) {
        release_def();
        delete_work_file();
    }
    def_flags = static_cast<std::int16_t>(def_flags & ~def_loaded);
    init_lists();
    sel_lst(lst_no::main_table);

    // The header as the old definition gave it; the name and the layout
    // follow only once the new definition file exists.
    def_hdr = imp().hdr;
    def_name().clear();
    hdr_mode = -1;
    reset_menu_letters();
    sel_lst(-1);
    if (ask_new_name() == K_ESC || def_fd < 0) {
        def_hdr = defhdr{};
        return;
    }
    set_text(def_hdr.text_file, def_name());

    // The name is given: the dialog goes on from the table.
    header_dialog(1);
    if (lst_tab[lst_no::main_table].head == nullptr) {
        free_canvas();
        return;
    }
    def_flags = static_cast<std::int16_t>(def_flags | def_loaded | def_modified);
    // The fields first: a message of theirs must not take the queued Esc.
    open_xref_tpl();
    push_key(K_ESC);
    menu_steps = 1;
}

}

void do_import()
{
    run_import();
    end_import();
    // A header the import never got to build leaves no import behind for
    // the next File New.
    if (hdr_mode == -1) hdr_mode = 0;
    show_def_name();
}

}
