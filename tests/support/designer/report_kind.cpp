// The designer table a test program links with when it brings none of its own:
// the report designer's values.
#include "designer_kind.h"
#include "definition/def_kind.h"

namespace designer {
namespace {
void no_hooks() {}
constexpr designer_kind test_kind{"Report Definition Name: ", 66, ".rpt", 2, "%s.rxt", "$G{DOWN}{DOWN}$", "1", nullptr,
                                  59, no_hooks, nullptr, "APRKDLX", nullptr, true};
}
const designer_kind &kind() { return test_kind; }
const def_kind &def_kind_tab()
{
    static constexpr def_kind tab{"*.rpt", ".rpt", 2, "Report Program", "Report Name .. : ", {".rxt", 2, true}};
    return tab;
}
}
