// The batch designer's values and commands.
#include "designer_kind.h"
#include "definition/def_kind.h"
#include "keybar/paint_kind.h"
#include "startup/common_hooks.h"
#include "startup/awaiting_definition.h"
#include "startup/menu_templates.h"
#include "startup/designer_state.h"

namespace designer {

namespace {

// The painter over the batch's display screen, run straight from the bar.
void cmd_painter() { need_definition(); }
// The batch's conditions.
void cmd_batch_conds() { need_definition(); }

void write_hooks()
{
    write_common_hooks();
    auto &h = hooks();
    h.bar[bar_design] = cmd_painter;
    h.bar[bar_conditions] = cmd_batch_conds;
}

constexpr designer_kind batch_kind{
    "Batch Definition Name: ", 0, ".upd", 4, "%s.bxt", "$G$", "2", nullptr, 58, write_hooks, &batch_paint,
    "ACDSFLNPK><XO", nullptr, false,
};

}

const designer_kind &kind() { return batch_kind; }

const def_kind &def_kind_tab()
{
    static constexpr def_kind tab{"*.upd", ".upd", 4, "Batch Program", "Batch Name ... : ", {".bxt", 4, false}};
    return tab;
}

}
