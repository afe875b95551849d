// The Delete dialog: base names marked in a list, each deleted with every
// file of its family.
#include "wexlo.h"
#include "runtime/families/dialog_lists.h"

#include <string>

using families::dialog_lists;
using families::show_base;

extern "C" void delete_dialog(int row, int col, const char *directory, const char *pattern, int help)
{
    const int list = scan_dir(directory, pattern, 1);
    if (list < 0) return;
    // From here on every return frees the scanned list and the pick context; the list of marked
    // entries in result is separate and is deleted by hand below.
    dialog_lists lists(list);

    int dialog = 0;
    ncreate_w(row, col, 3, 22, &dialog);
    frame_w(0, BOLD);
    xdisp_w(2, 3, BOLD, "Delete:");

    ncreate_w(row + 1, col + 9, 9, 12, &lists.pick_window);
    box_w(1, 1, BOLD, 9, 12);
    const int result = pick_list(3, 2, 6, 10, &lists.pick_window, list, show_base, 1, help, 0, 0, 0);
    sel_w(&lists.pick_window);
    delete_w();

    if (result >= 0) {
        for (void *e = seek_ll(result, 0, 0); e != nullptr; e = next_ll(result)) {
            const std::string base = show_base(*static_cast<void **>(e));
            sel_w(&dialog);
            ndispb_w(2, 12, REVVID, 8, base.c_str());
            // A failure is reported and the loop goes on, so one stubborn family does not keep the
            // other marked ones from being deleted.
            if (delete_files(directory, base.c_str()) != 0) errmsg("Error deleting file(s)!");
        }
        delete_ll(result);
    }
    sel_w(&dialog);
    delete_w();
    // Shown only after both windows are gone; other negative results close the dialog without a
    // message.
    if (result == -2) errmsg("No Entries Found!");
}
