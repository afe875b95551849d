// The definition files' values that differ between the designers: one table
// per designer, defined beside its kind table (programs/<kind>/kind.cpp).
#pragma once
#include "layout/layout_def.h"

namespace designer {

struct def_kind {
    const char *pattern;      // "*.rpt": the definition files in the pickers
    const char *def_ext;      // ".rpt"
    int dir_kind;             // dir_path kind of the definition directory
    const char *kind_text;    // "Report Program", in the create question
    const char *name_label;   // "Report Name .. : ", the save-as name's label
    layout_kind layout;       // the layout text file's extension and pages
};

const def_kind &def_kind_tab();

}
