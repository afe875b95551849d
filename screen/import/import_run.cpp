#include "screen/import/import_run.h"
#include "model/areas/design_state.h"
#include "designer/definition/def_state.h"
#include "designer/definition/definition.h"
#include "designer/definition/file_commands.h"
#include "designer/leaving/leaving.h"
#include "designer/lists/def_lists.h"
#include "designer/startup/init_lists.h"
#include "model/canvas/planes.h"
#include "model/definition/loaded_def.h"
#include "model/records/lst_no.h"
#include "model/records/text_field.h"
#include "wexlo.h"

#include <array>

namespace screen {

namespace {

// The picker over the old definitions until one opens: false when left.
bool pick_import(const import_steps &s)
{
    const std::string dir = dir_path("", s.dir_kind);
    for (;;) {
        std::array<char, 16> chosen{};
        if (pick_file(5, 10, 12, dir.c_str(), s.pattern, chosen.data(), 99) != 0) return false;
        if (s.open(chosen.data())) return true;
    }
}

// The new definition's name in its own window; the last key.
int ask_new_name(const char *label)
{
    int win = 0;
    ncreate_w(5, 14, 3, 32, &win);
    frame_w(boxset, 5);
    disp_w(2, 3, NORMAL, "%s", label);
    const int key = designer::ask_def_name();
    if (top_w(&win)) delete_w();
    return key;
}

void steps(const import_steps &s)
{
    using namespace designer;
    if (ask_save() < 0) return;
    if (!pick_import(s)) return;

    forget_design();
    if ((def_flags & def_loaded) != 0 || definition_loaded()) {
        release_def();
        delete_work_file();
    }
    def_flags = static_cast<std::int16_t>(def_flags & ~def_loaded);
    init_lists();
    sel_lst(lst_no::main_table);

    def_hdr = s.new_header();
    def_name().clear();
    hdr_mode = -1;
    reset_menu_letters();
    sel_lst(-1);
    if (ask_new_name(s.name_label) == K_ESC || def_fd < 0) {
        def_hdr = defhdr{};
        return;
    }
    set_text(def_hdr.text_file, def_name());
    s.layout();

    header_dialog(1);
    if (lst_tab[lst_no::main_table].head == nullptr) {
        free_canvas();
        return;
    }
    def_flags = static_cast<std::int16_t>(def_flags | def_loaded | def_modified);
    // The fields first: a message of theirs must not take the queued Esc.
    s.fill();
    push_key(K_ESC);
    menu_steps = 1;
}

}

void run_import(const import_steps &s)
{
    steps(s);
    s.close();
    // A header the import never got to build leaves no import behind for
    // the next File New.
    if (designer::hdr_mode == -1) designer::hdr_mode = 0;
    designer::show_def_name();
}

}
