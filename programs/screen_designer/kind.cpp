// The screen designer's values and commands.
#include "designer_kind.h"
#include "definition/def_kind.h"
#include "keybar/paint_kind.h"
#include "startup/common_hooks.h"
#include "startup/awaiting_definition.h"
#include "startup/menu_templates.h"
#include "startup/designer_state.h"

namespace designer {

namespace {

// The painter over the definition's screens, run straight from the bar.
void cmd_screen_painter() { need_definition(); }

void write_hooks()
{
    write_common_hooks();
    auto &h = hooks();
    h.bar[bar_design] = cmd_screen_painter;
    h.bar[bar_menu_opts] = cmd_menu_opts;
}

constexpr designer_kind screen_kind{
    "Screen Definition Name: ", 0, ".scr", 1, "%s.sxt", "$G{DOWN}{DOWN}{DOWN}$", "0", nullptr, 58, write_hooks, &screen_paint,
    "ACDSFLNPK><XO", nullptr, false,
};

}

const designer_kind &kind() { return screen_kind; }

const def_kind &def_kind_tab()
{
    static constexpr def_kind tab{"*.scr", ".scr", 1, "Screen Program", "Screen Name .. : ", {".sxt", 1, false}};
    return tab;
}

}
