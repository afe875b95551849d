// File Import: an old batch definition and its tables' templates made into a
// new definition, which the designer then holds as any other (Save writes it).
#include "batch/import/batch_import.h"
#include "designer/definition/def_state.h"
#include "designer/definition/definition.h"
#include "designer/definition/file_commands.h"
#include "designer/leaving/leaving.h"
#include "designer/lists/def_lists.h"
#include "designer/startup/init_lists.h"
#include "model/canvas/canvas.h"
#include "model/canvas/planes.h"
#include "model/definition/loaded_def.h"
#include "model/hooks/definition_hooks.h"
#include "model/records/lst_no.h"
#include "model/records/text_field.h"
#include "painter/design/placement.h"
#include "wexlo.h"

#include <array>

namespace batch {

namespace {

constexpr int batches_dir = 4;

// The picker over the old definitions until one opens: false when left.
bool pick_import()
{
    const std::string dir = dir_path("", batches_dir);
    for (;;) {
        std::array<char, 16> chosen{};
        if (pick_file(5, 10, 12, dir.c_str(), "*.upd", chosen.data(), 99) != 0) return false;
        if (open_import(chosen.data())) return true;
    }
}

// The new definition's name in its own window; the last key.
int ask_new_name()
{
    int win = 0;
    ncreate_w(5, 14, 3, 32, &win);
    frame_w(boxset, 5);
    disp_w(2, 3, NORMAL, "New Batch Name:");
    const int key = designer::ask_def_name();
    if (top_w(&win)) delete_w();
    return key;
}

void run_import()
{
    using namespace designer;
    if (ask_save() < 0) return;
    if (!pick_import()) return;

    if ((def_flags & def_loaded) != 0 || definition_loaded()) {
        release_def();
        delete_work_file();
    }
    def_flags = static_cast<std::int16_t>(def_flags & ~def_loaded);
    init_lists();
    sel_lst(lst_no::main_table);

    def_hdr = upd_imp().hdr;
    def_name().clear();
    hdr_mode = -1;
    reset_menu_letters();
    sel_lst(-1);
    if (ask_new_name() == K_ESC || def_fd < 0) {
        def_hdr = defhdr{};
        return;
    }
    set_text(def_hdr.text_file, def_name());

    header_dialog(1);
    if (lst_tab[lst_no::main_table].head == nullptr) {
        free_canvas();
        return;
    }
    def_flags = static_cast<std::int16_t>(def_flags | def_loaded | def_modified);
    // The new layout starts empty: no old layout is read.
    if (cnv.page_fd < 0 && def_calls.load_layout != nullptr) def_calls.load_layout();
    load_import();
    auto_place_at = {1, 1};
    push_key(K_ESC);
    menu_steps = 1;
}

}

void do_import()
{
    run_import();
    close_upd_import();
    // A header the import never got to build leaves no import behind for
    // the next File New.
    if (designer::hdr_mode == -1) designer::hdr_mode = 0;
    designer::show_def_name();
}

}
