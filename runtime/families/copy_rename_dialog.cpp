// The Copy and Rename dialogs: a file chosen by its base name, a target base
// name typed, and the whole family copied or renamed.
#include "wexlo.h"
#include "runtime/families/dialog_lists.h"
#include "runtime/families/target_field.h"
#include "runtime/platform/dos_names.h"

#include <string>

namespace {

std::string trimmed(std::string s)
{
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

}

using families::dialog_lists;
using families::show_base;

extern "C" int copy_rename_dialog(int row, int col, const char *directory, const char *pattern, int rename, int help)
{
    const int list = scan_dir(directory, pattern, 1);
    if (list < 0) return -1;
    dialog_lists lists(list);
    const int c = rename ? 12 : 10;
    std::string target;

    int dialog = 0;
    ncreate_w(row, col, 4, rename ? 22 : 20, &dialog);
    frame_w(0, BOLD);
    xdisp_w(2, 3, BOLD, rename ? "Rename:" : "Copy:");
    xdisp_w(3, rename ? 7 : 5, BOLD, "To:");
    ndispb_w(3, c, REVVID, 8, target.c_str());

    bool empty = false;
    for (;;) {
        lists.pick_window = 0;
        ncreate_w(row + 1, col + c - 3, 9, 12, &lists.pick_window);
        box_w(1, 1, BOLD, 9, 12);
        const int result = pick_list(3, 2, 6, 10, &lists.pick_window, list, show_base, 0, help, 0, 0, 0);
        sel_w(&lists.pick_window);
        delete_w();
        if (result == -2) empty = true;
        if (result < 0) break;
        const std::string chosen = show_base(*static_cast<void **>(seek_ll(result, 0, 0)));
        delete_ll(result);

        sel_w(&dialog);
        ndispb_w(2, c, REVVID, 8, chosen.c_str());
        keys_w(K_F1, "Help", K_CR, "Accept", K_ESC, "Cancel", 0);
        if (families::edit_target(3, c, 8, REVVID, help, target) == K_ESC) continue;   // choose again

        // Blanks after the name cannot be seen in the field: they are not part of it.
        const std::string to = trimmed(target);
        if (to.empty()) {
            errmsg("No target specified!");
        } else if (platform::same_dos_name(to, chosen)) {
            errmsg("Cannot %s file %s itself!", rename ? "rename" : "copy", rename ? "as" : "to");
        } else if (file_name_ok(to.c_str())) {
            // The name rule keeps the target in the directory: no separator, no "..".
            if (copy_or_rename(directory, to.c_str(), directory, chosen.c_str(), rename) != 0)
                errmsg("Error %sing file(s)!", rename ? "Renam" : "Copy");
        }
        break;
    }
    sel_w(&dialog);
    delete_w();
    if (empty) errmsg("No Entries Found!");
    return 0;
}

extern "C" int copy_files(int row, int col, const char *directory, const char *pattern, int help)
{
    return copy_rename_dialog(row, col, directory, pattern, 0, help);
}

extern "C" int move_files(int row, int col, const char *directory, const char *pattern, int help)
{
    return copy_rename_dialog(row, col, directory, pattern, 1, help);
}
