// The steps of File Import that the screen and batch designers share: the
// save question, the picker over the old definitions, the new name in its own
// window, the header form, then the designer's own placing of the old fields.
#pragma once
#include "model/records/defhdr.h"

namespace screen {

struct import_steps {
    int dir_kind;                       // dir_path kind of the old definitions
    const char *pattern;                // "*.scr"
    const char *name_label;             // "New Screen Name:"
    int (*open)(const char *name);      // 1 when the old files are open and the new header built
    const defhdr &(*new_header)();      // that header
    void (*layout)();                   // the canvas and its layout, once the new name is given
    void (*fill)();                     // the fields, once the header form has run
    void (*close)();                    // the old files closed; safe twice
};

void run_import(const import_steps &s);

}
