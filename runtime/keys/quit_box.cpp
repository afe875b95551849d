// The Quit/Continue box that Ctrl-C opens.
#include "wexlo.h"
#include "runtime/window/window_state.h"

#include <cstdlib>

namespace {
int quit_box_open = 0;
int quit_box_handle = 0;

bool still_in_stack(const wexlo::winrec *w)
{
    for (const wexlo::winrec *s = wexlo::stack_head; s != nullptr; s = s->next)
        if (s == w) return !(s->flags & wexlo::win_deleted);
    return false;
}
}

extern "C" void break_prompt(void)
{
    if (quit_box_open == 1) return;
    quit_box_open = 1;
    wexlo::winrec *was_current = wexlo::current_w;
    int *was_handle = was_current != nullptr ? was_current->handle : nullptr;

    quit_box_handle = 0;
    ncreate_w(20, 1, 4, 10, &quit_box_handle);
    clear_w(REVVIDBLINK, ' ');
    frame_w(boxset, REVVIDBLINK);
    xdisp_w(2, 2, BOLD, "  Quit  ");
    xdisp_w(3, 2, BOLD, "Continue");
    const int k = inchar();
    if (k == 'q') {
        reset_screen();
        std::exit(1);   // the normal exit path: clean-up runs, the terminal is restored
    }
    delete_w();
    // Back to the window the program was drawing in, not merely the one below the box.
    if (was_handle != nullptr && sel_w(was_handle)) {
    } else if (still_in_stack(was_current)) {
        wexlo::make_current(was_current);
    }
    quit_box_open = 0;
}
