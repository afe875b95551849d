// One line of text typed at a position of the current window.
#include "wexlo.h"
#include "runtime/window/window_state.h"

#include <cstring>

// The result lies in a static buffer that the next call overwrites, so a caller that needs it
// longer must copy it.
extern "C" char *gets_w(int row, int col, const char *text)
{
    static char buffer[140];
    // Leaves a column for the cursor after a full line: from column 1 of 80, 79 characters fit and
    // the cursor ends at 80.
    int max = wexlo::current_w->ncols() - col;
    if (max > 139) max = 139;
    if (max < 0) max = 0;
    buffer[0] = '\0';
    if (text != nullptr) {
        std::strncpy(buffer, text, static_cast<std::size_t>(max));
        // strncpy writes no NUL when the text fills max.
        buffer[max] = '\0';
    }
    for (;;) {
        int len = static_cast<int>(std::strlen(buffer));
        xdisp_w(row, col, NORMAL, buffer);
        cursor_w(row, col + len);
        const int k = inchar();
        if (k == K_CR) {
            xdisp_w(row, col, NORMAL, buffer);
            return buffer;
        }
        if (k == K_ESC) {
            buffer[0] = '\0';
            xdisp_w(row, col, NORMAL, buffer);
            return buffer;
        }
        if (k == K_BS) {
            if (len > 0) {
                buffer[--len] = '\0';
                // The redraw covers only the characters left, so the removed one must be blanked
                // here.
                poke_w(row, col + len, NORMAL, ' ');
            }
        } else if (k >= 0x20 && k <= 0x7E && len < max) {
            buffer[len] = static_cast<char>(k);
            buffer[len + 1] = '\0';
        }
    }
}
