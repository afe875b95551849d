// Where each designer opens the element dialogs that stand at row 12: the
// left corner of the frame whose title the user reads, on a new definition
// over the sample customers.
#include "tests/programs/sample_workspace.h"
#include "tests/programs/screen_shell_workspace.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_support::program_run;

enum class designer { report, screen, batch };

struct dialog_case {
    designer which;
    const char *keys;    // from the new definition's header form
    const char *title;
    int col;             // column of the frame's left corner
};

program_run run(designer which, const std::string &keys)
{
    if (which == designer::screen) return screen_ws::workspace().run(screen_ws::new_sales + keys);
    const sample::workspace ws;
    if (which == designer::report) return ws.run(sample::new_sales + keys);
    return ws.run_batch("nbat<Enter>y<Enter>" + keys);
}

// The column of the frame holding title on row 12 of the last screen that shows it;
// -1 when none.
int frame_col(const program_run &r, const std::string &title)
{
    const int width = static_cast<int>(title.size());
    for (auto s = r.screens.rbegin(); s != r.screens.rend(); ++s)
        for (int at = 0; at + width <= 80; ++at) {
            if (s->text(12, at, width) != title) continue;
            for (int col = at; col >= 0; --col)
                if (s->text(12, col, 1) == "\u250c") return col;
            return -1;
        }
    return -1;
}

TEST(DialogColumns, EachDesignerOpensTheElementDialogsAtItsOwnColumns)
{
    const dialog_case cases[] = {
        {designer::report, "<Esc>m<F4>d", " Description ", 34},
        {designer::report, "<Esc>m<F4>u", " Function Name ", 40},
        {designer::report, "<Esc>n<F4>f", " Function Key ", 39},
        {designer::report, "<Esc>n<F4>k", " Key Abbreviation ", 39},
        {designer::screen, "<Esc>m<F4><Enter>", " Description ", 24},
        {designer::screen, "<Esc>m<F4><Down><Down><Down><Down><Enter>", " Function Name ", 30},
        {designer::screen, "<Esc>n<F4><Down><Enter>", " Function Key ", 29},
        {designer::screen, "<Esc>n<F4><Down><Down><Enter>", " Key Abbreviation ", 29},
        {designer::batch, "<Esc>m<F4>d", " Description ", 34},
        {designer::batch, "<Esc>m<F4>u", " Function Name ", 40},
    };
    for (const auto &c : cases) {
        const program_run r = run(c.which, c.keys);
        EXPECT_EQ(frame_col(r, c.title), c.col) << c.keys << c.title;
    }
}

}
