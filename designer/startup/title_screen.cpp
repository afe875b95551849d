// The title screen: row 1 with the suite's name, the build label and the
// designer's title, row 2 for the menu bar, and the key line.
#include "designer/startup/title_screen.h"
#include "designer/startup/designer_state.h"
#include "wexlo.h"

#include <cstring>

namespace designer {

namespace {
constexpr const char *suite_name = "TAVIK";
constexpr const char *suite_version = " 2.2";
constexpr const char *build_label = "Rel 2.2 27-Dec-26";
}

void title_screen(const char *title)
{
    init_harderr();
    init_w(24, 80);
    read_env();
    title_w = 0;
    ncreate_w(1, 1, w_nrows, w_ncols, &title_w);
    rephoriz_w(1, 1, REVVID, w_ncols, ' ');
    disp_w(1, w_ncols - 10, REVVID, "%s %s", suite_name, suite_version);
    xdisp_w(1, 50, REVVID, build_label);
    title_col += xdisp_w(1, title_col, REVVID, title);
    rephoriz_w(2, 1, NORMAL, w_ncols, ' ');
    keys_w(K_F1, help_prompt, 0);
}

}
