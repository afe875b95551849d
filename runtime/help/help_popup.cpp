// popup: the choices menu of the help window.
#include "runtime/help/help_store.h"
#include "runtime/help/help_viewer.h"
#include "wexlo.h"

#include <algorithm>

namespace help {

namespace {

// Runs the choices menu on top of the help window, under a write lock on the current message. The
// enumerators follow the order of the rows in choices and serve both as the preselected entry and
// as the result that popup switches on. Resizing, moving and setup work directly on the caller's
// helpsetup, and saving is a separate choice.
enum choice { resize_choice, move_choice_, edit_choice, change_choice, save_choice };

// The labels are padded to 13 characters, the menu's 15 columns less the two of its frame.
char resize_text[] = "Resize window";
char move_text[] = "Move window  ";
char edit_text[] = "Edit text    ";
char change_text[] = "Change setup ";
char save_text[] = "Save setup   ";

const choice_item choices[] = {
    {2, 2, resize_text}, {3, 2, move_text}, {4, 2, edit_text}, {5, 2, change_text}, {6, 2, save_text},
    {NORMAL, REVVID, nullptr},
};

void open_menu(const helpsetup &s, int &handle)
{
    // On a 25 by 80 screen a window at row 22, column 70 gets its menu at row 18, column 65, which
    // ends at row 24, column 79.
    const int row = std::min(w_nrows - 7, s.row + 1), col = std::min(w_ncols - 15, s.col + 2);
    handle = 0;
    ncreate_w(row, col, 7, 15, &handle);
    frame_w(0, NORMAL);
}

void close_menu(int &handle)
{
    if (sel_w(&handle)) delete_w();
}

}

void popup(helpsetup &s)
{
    help_state &st = store();
    const int n = st.current;
    // The lock is also refused when no index is open or message n has no record; answering no then
    // leaves without a menu.
    while (!lock_help(n, 2))
        if (!yesno(0, "Help message in use...\n       Retry?")) return;

    int handle = 0;
    int selected = edit_choice;
    open_menu(s, handle);
    for (bool leave = false; !leave;) {
        sel_w(&handle);
        switch (choice_bar(choices, selected, -1)) {
        case resize_choice:
            // The menu goes first because the help window beneath it is about to be redrawn;
            // reopening it afterwards places it by the new s.
            close_menu(handle);
            resize_help(s);
            selected = move_choice_;
            open_menu(s, handle);
            break;
        case move_choice_:
            close_menu(handle);
            move_help(s);
            selected = resize_choice;
            open_menu(s, handle);
            break;
        case edit_choice:
            close_menu(handle);
            invoke_editor();
            return;
        case change_choice:
            help_setup(s);
            selected = save_choice;
            break;
        case save_choice:
            // write_hdr takes the setup from store(), so changes made through s are saved only if
            // s is that same object.
            write_hdr(st.record);
            leave = true;
            break;
        default: leave = true; break;
        }
    }
    close_menu(handle);
    if (!lock_help(n, 0)) errmsg("popup(): free of write lock on index failed");
    if (!lock_help(n, 1)) errmsg("popup(): read lock on index failed");
}

}
