// Linked into every test program of the model, the designer core and the
// painter: the report test table is installed unless the program brings its
// own.
#include "tests/support/kinds/test_kinds.h"

namespace testing_support {

namespace {
void no_hooks() {}
}

designer_kind report_test_kind()
{
    return {
        .title = "Report Definition Name: ",
        .canvas_rows = 66,
        .def_ext = ".rpt",
        .layout = {".rxt", 2, true},
        .kind_text = "Report Program",
        .name_label = "Report Name .. : ",
        .front_macro = "$G{DOWN}{DOWN}$",
        .kind_digit = "1",
        .design_help = 59,
        .write_hooks = no_hooks,
        .menu_letters = "APRKDLX",
        .table_extra_lines = true,
    };
}

namespace {
const designer_kind default_kind = report_test_kind();
const bool installed = kind_set() || test_kind_override(default_kind);
}

}
