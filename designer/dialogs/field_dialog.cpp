/*
 * Opens the framed window, draws the title and key line, and lets input_wx edit the field; the
 * window goes when win leaves scope, after the ending key is known.
 */
#include "designer/dialogs/field_dialog.h"
#include "designer/dialogs/framed_window.h"
#include "wexlo.h"

namespace designer {

int field_dialog(const field_window &w, FIELD &f, bool select, int extra)
{
    const framed_window win(w.row, w.col, w.rows, w.cols);
    border_title(w.cols, w.title);
    if (select)
        keys_w(K_F1, help_prompt, K_CR, select_prompt, K_ESC, exit_prompt, 0);
    else
        keys_w(K_F1, help_prompt, K_ESC, exit_prompt, 0);
    return extra != 0 ? input_wx(&f, extra, 0) : input_wx(&f, 0);
}

}
