// A dialog of one data-entry field in a framed window of its own, with its
// title in the top border.
#pragma once
#include "field.h"

namespace designer {

struct field_window {
    int row, col, rows, cols;
    const char *title;
};

// Runs f in its window and returns the key that ended it; Esc gives back the
// old value. `extra` is one more key that may end the field (0 for none).
// Keys on the key line: F1 Help, Enter Select (unless `select` is false), Esc Exit.
int field_dialog(const field_window &w, FIELD &f, bool select = true, int extra = 0);

}
