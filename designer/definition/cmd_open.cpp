// File Open: a definition chosen in the picker, checked, and loaded with its
// table, dictionary, lists and layout.
#include "designer/definition/file_commands.h"
#include "model/areas/design_state.h"
#include "model/kind/designer_kind.h"
#include "designer/definition/definition.h"
#include "model/canvas/canvas.h"
#include "designer/layout/layout_text.h"
#include "designer/leaving/leaving.h"
#include "designer/lists/generators.h"
#include "model/records/lst_no.h"
#include "model/records/elemrec.h"
#include "designer/startup/designer_state.h"
#include "designer/startup/init_lists.h"
#include "wexlo.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace designer {


namespace {

// Nonzero when a belongs after b; items of equal order give 0.
int order_after(void *a, void *b) { return static_cast<elemrec *>(a)->order > static_cast<elemrec *>(b)->order; }

void refuse()
{
    sel_w(&title_w);
    def_fd = close_def_file(def_fd);
    def_name().clear();
}

}

// Each return gives K_ESC, whether a definition was loaded or not, so cmd_open judges by list 0.
// The header is checked before anything is built from it, and the canvas size is set before the
// planes are allocated.
int open_def()
{
    def_fd = -1;
    def_name().clear();
    const std::string dir = def_dir();
    for (;;) {
        std::array<char, 16> chosen{};
        // Leaving the picker returns with def_fd at -1 and no name; a file that does not open
        // brings the picker up again.
        if (pick_file(5, 10, 12, dir.c_str(), def_pattern().c_str(), chosen.data(), 99) != 0) return K_ESC;
        if (open_def_file(chosen.data(), &def_fd)) {
            def_name() = plain_name(chosen.data()).substr(0, def_name_len);
            break;
        }
    }

    read_def_hdr(def_fd, def_hdr);
    std::string refusal = hdr_refusal(def_hdr, w_nrows, w_ncols);
    // Looked at only when the header itself is acceptable. The file size is passed in whole
    // records, header included: 4800 bytes make 4800 / 480 = 10.
    if (refusal.empty()) refusal = damage_refusal(def_hdr, static_cast<int>(sizef(def_fd) / def_reclen),
                                                       def_name() + kind().def_ext);
    if (!refusal.empty()) {
        errmsg("%s", refusal.c_str());
        refuse();
        return K_ESC;
    }

    // The definition's own layout text file, whatever name it was saved under.
    def_hdr.text_file.fill('\0');
    // At most one character less than the field is copied, so the zero fill above always leaves a
    // terminator.
    std::copy_n(def_name().begin(), std::min(def_name().size(), def_hdr.text_file.size() - 1),
                def_hdr.text_file.begin());
    cnv.rows = def_hdr.length;
    cnv.width = def_hdr.width;
    // The stored name may fill its field without a terminator.
    const std::string table(def_hdr.table.data(), strnlen(def_hdr.table.data(), def_hdr.table.size()));
    open_tbl(table.c_str(), &tbl_fd);
    if (tbl_fd < 0) {
        errmsg("Table %s Could Not be Opened", table.c_str());
        quit_to_front();
    }

    hdr_mode = 1;
    load_dict();
    for (int list : {0, 17, 16, 15}) load_items(list);
    if (kind().extras_rebuilt_off) {
        sel_lst(lst_no::extras);
        extras_off_screen();
    }
    if (kind().opened != nullptr) kind().opened();
    sel_lst(0);
    // Sorts the list just selected, list 0, which is why the selection comes first.
    sort_lst(order_after);
    // The layout is read only into planes that could be allocated.
    if (alloc_planes()) load_canvas(def_layout());
    return K_ESC;
}

// The previous definition is released before the picker appears, so leaving the picker ends with
// none loaded.
void cmd_open()
{
    if (ask_save() < 0) return;
    forget_design();
    if ((def_flags & def_loaded) != 0 || definition_loaded()) release_def();
    def_flags = static_cast<std::int16_t>(def_flags & ~def_loaded);
    init_lists();
    sel_lst(0);

    def_hdr = defhdr{};
    reset_menu_letters();
    sel_lst(-1);
    open_def();

    // After a refusal or Esc list 0 is still empty, and the flag stays off. An opened definition
    // is marked loaded but, unlike a new one, not modified.
    if (lst_tab[0].head != nullptr) {
        push_key(K_ESC);
        menu_steps = 1;
        def_flags = static_cast<std::int16_t>(def_flags | def_loaded);
    }
    show_def_name();
}

}
