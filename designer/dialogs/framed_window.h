// A framed pop-up window of the designer's dialogs, removed again on every
// way out of the dialog that made it.
#pragma once
#include "wexlo.h"

#include <cstring>

struct framed_window {
    int win = 0;
    framed_window(int row, int col, int rows, int cols)
    {
        ncreate_w(row, col, rows, cols, &win);
        frame_w(boxset, 5);
    }
    ~framed_window()
    {
        if (top_w(&win)) delete_w();
    }
    framed_window(const framed_window &) = delete;
    framed_window &operator=(const framed_window &) = delete;
};

// A title centred in the top border of a window `cols` wide.
inline void border_title(int cols, const char *title)
{
    const int n = static_cast<int>(std::strlen(title));
    xdisp_w(1, n < cols ? (cols - n) / 2 + 1 : 1, NORMAL, title);
}
