// File New: the name and table of a new definition through the header
// dialog, and the definition file made for the name.
#include "designer/definition/file_commands.h"
#include "model/areas/design_state.h"
#include "model/kind/designer_kind.h"
#include "designer/definition/definition.h"
#include "model/canvas/canvas.h"
#include "model/canvas/planes.h"
#include "designer/layout/layout_text.h"
#include "designer/leaving/leaving.h"
#include "designer/startup/designer_state.h"
#include "designer/startup/init_lists.h"
#include "field.h"
#include "wexlo.h"

#include <array>
#include <cstring>
#include <string_view>

namespace designer {


namespace {

// The view points into the caller's text. For " abc " the first non-blank is at 1 and the last at
// 3, so 3 + 1 - 1 = 3 characters are kept; blanks alone give an empty view.
std::string_view trimmed(std::string_view s)
{
    const auto from = s.find_first_not_of(' ');
    if (from == std::string_view::npos) return {};
    return s.substr(from, s.find_last_not_of(' ') + 1 - from);
}

}

// The result does not tell whether the file was made: 0 is returned for a refusal as well as for
// success, and 1 for a handle already open or a lack of memory. The caller must look at *handle,
// as ask_def_name does.
int new_def_file(const char *name, int *handle)
{
    if (*handle >= 0) return 1;
    if (name == nullptr || name[0] == '\0') return 0;
    if (!ask_not_found(name, kind().kind_text, 65)) return 0;
    if (!create_def_file(name, handle)) return 0;
    if (keep_layout_on_create) return 0;

    layout_def &ld = def_layout();
    // 66 rows by 80 columns are taken only when neither size has been set.
    if (cnv.rows == 0 && cnv.width == 0) {
        cnv.rows = 66;
        cnv.width = 80;
    }
    if (alloc_planes()) {
        load_canvas(ld);
        clear_canvas();
        return 0;
    }
    errmsg("Not Enough Memory");
    // Falls back to the size of the layout last laid out, when there is one, and loads that again.
    if (ld.laid.rows > 0) {
        cnv.rows = static_cast<std::int16_t>(ld.laid.rows);
        cnv.width = static_cast<std::int16_t>(ld.laid.width);
        if (alloc_planes()) load_canvas(ld);
    }
    return 1;
}

// Ends only with Esc or with an open definition file. def_fd must be negative on entry, since
// new_def_file leaves an open handle alone and the old file would pass for the new one.
int ask_def_name()
{
    static char picture[] = "Cccccccc";
    std::array<char, 12> value{};
    std::strncpy(value.data(), def_name().c_str(), def_name_len);
    FIELD f = {2, 20, 0, value.data(), picture, 1, static_cast<short>(def_name_len), 0, REVVID, REVVID, 0,
               nullptr, text_input, nullptr, nullptr};
    for (;;) {
        const int key = input_wx(&f, K_UP, K_DOWN, K_TAB, 0);
        if (key == K_ESC) return key;
        const std::string name = plain_name(trimmed(value.data())).substr(0, def_name_len);
        if (name.empty() || !name_exists(name.c_str())) continue;
        // The name is set before the file exists, so Esc after a failed attempt leaves it changed;
        // cmd_save_as puts the old one back for that reason.
        def_name() = name;
        new_def_file(name.c_str(), &def_fd);
        if (def_fd >= 0) {
            def_flags = static_cast<std::int16_t>(def_flags | def_new);
            if (hdr_mode != -1) hdr_mode = 0;
            return key;
        }
    }
}

// The old definition is released while its name and header still stand; only then are the lists,
// header and name emptied for the dialog.
void cmd_new()
{
    if (ask_save() < 0) return;
    forget_design();
    if ((def_flags & def_loaded) != 0 || definition_loaded()) {
        release_def();
        delete_work_file();
    }
    def_flags = static_cast<std::int16_t>(def_flags & ~def_loaded);
    init_lists();
    sel_lst(0);

    def_hdr = defhdr{};
    def_name().clear();
    reset_menu_letters();
    sel_lst(-1);
    header_dialog(0);

    // An item in list 0 is the sign that the dialog produced a definition. Without one the canvas
    // is freed and the loaded flag stays off.
    if (lst_tab[0].head != nullptr) {
        push_key(K_ESC);
        menu_steps = 1;
        def_flags = static_cast<std::int16_t>(def_flags | def_loaded | def_modified);
    } else {
        free_canvas();
    }
    show_def_name();
}

}
