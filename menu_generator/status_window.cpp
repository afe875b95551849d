/*
 * Shows the progress of a generation: a window with running counts, or a small one with a turning
 * arrow in display mode 2. Mode 0 has to come first, since it creates the window the other modes
 * select. The counts come from the source writer and the final size from the target on disk, so
 * mode 2 belongs after commit_output.
 */
#include "menu_generator/status_window.h"
#include "menu_generator/echo_window.h"
#include "menu_generator/gen_state.h"
#include "menu_generator/output_file.h"
#include "menu_generator/src_writer.h"
#include "wexlo.h"
#include "runtime/platform/dos_files.h"

namespace menugen {

namespace {

int status_w = 0;
long ticks = 0;
int arrow = 0;
constexpr unsigned char arrows[4] = {0x18, 0x1A, 0x19, 0x1B};
constexpr int frame_attr = 17;
// Half of the 36-column window is 18, which centres it: 80 screen columns give column 22.
constexpr int win_col = screen_cols / 2 - 18;

// Whole percent, rounded down: 7 of 40 gives 17. Before the first line the result is 0 instead of
// a division by zero.
long share(long part, long whole) { return whole > 0 ? part * 100 / whole : 0; }

void spin()
{
    // When the window cannot be selected the arrow does not advance either.
    if (!sel_w(&status_w)) return;
    poke_w(2, 30, NORMAL, arrows[arrow]);
    arrow = (arrow + 1) % 4;
}

void show_counts()
{
    if (!sel_w(&status_w)) return;
    const src_counters &c = counters();
    bdisp_w(2, 22, NORMAL, 5, "%-5ld ", c.lines);
    bdisp_w(3, 22, NORMAL, 11, "%-5ld (%2ld%%)", c.blank_lines, share(c.blank_lines, c.lines));
    bdisp_w(4, 22, NORMAL, 11, "%-5ld (%2ld%%)", c.comment_lines, share(c.comment_lines, c.lines));
    bdisp_w(5, 22, NORMAL, 5, "%-5ld ", c.comments);
}

void finish()
{
    sel_w(&status_w);
    // This reads the target and not the work file; without a file status the size is shown as 0.
    auto info = platform::file_status(output_target());
    if (gen.display_mode != 2) {
        xdisp_w(6, 6, NORMAL, "File Size .....");
        bdisp_w(6, 22, NORMAL, 12, "%-6ld bytes", info ? static_cast<long>(info->size) : 0L);
    }
    int done_w = 0;
    // The box fits directly above the status window in display mode 2: rows 8 to 11 over a window
    // at row 12. Otherwise it takes rows 2 to 5, above row 7.
    ncreate_w(gen.display_mode == 2 ? 8 : 2, win_col, 4, 36, &done_w);
    clear_w(NORMAL, ' ');
    frame_w(0, frame_attr);
    cdisp_w(2, 2, NORMAL, 34, "The %s program %s", "MENU", gen.main_name.c_str());
    cdisp_w(3, 2, NORMAL, 34, "was generated successfully !");
    inchar();
    // Selected again because delete_w removes the current window.
    sel_w(&done_w);
    delete_w();
    if (sel_w(&status_w)) delete_w();
    if (gen.display_mode == 1 && sel_w(echo_handle())) delete_w();
    // The base window is current again: blank everything under the title row.
    fill_w(2, 1, NORMAL, screen_rows - 1, screen_cols, ' ');
    refresh_w();
}

}

void status_win(int mode)
{
    switch (mode) {
    case 0:
        status_w = 0;
        ticks = 0;
        arrow = 0;
        if (gen.display_mode == 2) {
            ncreate_w(12, win_col, 3, 36, &status_w);
            clear_w(NORMAL, ' ');
            frame_w(0, frame_attr);
            cdisp_w(2, 1, NORMAL, 36, "Generating ...");
        } else {
            ncreate_w(7, win_col, 7, 36, &status_w);
            clear_w(NORMAL, ' ');
            frame_w(0, frame_attr);
            cdisp_w(1, 1, NORMAL, 36, "Generator Status");
            xdisp_w(2, 6, NORMAL, "Number of Lines 0 ");
            xdisp_w(3, 6, NORMAL, "Blank Lines ... 0 ");
            xdisp_w(4, 6, NORMAL, "Comments ...... 0 ");
            xdisp_w(5, 6, NORMAL, "Total Comments  0");
        }
        break;
    case 3:
        if (gen.display_mode == 2) {
            // The arrow moves once in a hundred lines, at 100, 200 and so on.
            if (++ticks % 100 == 0) spin();
        } else {
            show_counts();
        }
        break;
    case 4:
        spin();
        break;
    case 2:
        finish();
        break;
    default:
        break;
    }
}

}
