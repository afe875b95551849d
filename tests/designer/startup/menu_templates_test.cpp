// Pruning the suite-wide templates into a designer's live menus.
#include "designer/startup/menu_templates.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace designer;

// Two distinct commands, so a test can tell which hook reached an entry. Their bodies do nothing
// because only the addresses are compared.
void cmd_a() {}
void cmd_b() {}

// Menus end with an entry whose label is null, so no length is needed.
std::vector<std::string> labels(const menu_item *m)
{
    std::vector<std::string> out;
    for (; m->label != nullptr; ++m) out.emplace_back(m->label);
    return out;
}

// Sets up the hooks of a report designer. Bar entries with menu_stub open a pull-down, those with
// cmd_a run a command, and whatever gets no hook, such as Export, is to be pruned. The live menus
// change only when prune_menus runs, so tests adjust the hooks before calling it.
void report_hooks()
{
    // The hooks are shared between tests, so what an earlier one set has to go first.
    hooks() = {};
    auto &h = hooks();
    for (int b : {bar_file, bar_design, bar_generate}) h.bar[b] = menu_stub;
    for (int b : {bar_maintenance, bar_compute, bar_conditions, bar_menu_opts, bar_extras}) h.bar[b] = cmd_a;
    for (int f : {file_open, file_new, file_save, file_save_as, file_copy, file_rename, file_delete, file_header,
                  file_import, file_shell, file_exit})
        h.file[f] = cmd_a;
    h.design[design_report] = h.design[design_screen] = cmd_a;
    h.generate[generate_code] = h.generate[generate_document] = cmd_b;
}

TEST(PruneMenus, ReportDesignerBarAndPullDownsStandWhereTheyShould)
{
    report_hooks();
    prune_menus();
    const menu_item *bar = live_bar();
    // Each entry starts one blank after the end of the last. " Design " is eight wide, so from
    // column 32 it ends at 39 and the next starts at 41.
    const int cols[] = {1, 8, 22, 32, 41, 54, 61, 70};
    int n = 0;
    for (const menu_item *e = bar; e->label != nullptr; ++e, ++n) {
        // Stops the test before a ninth entry would read past the end of cols.
        ASSERT_LT(n, 8);
        EXPECT_EQ(e->col, cols[n]) << e->label;
        EXPECT_EQ(e->row, 2);
    }
    EXPECT_EQ(n, 8);
    // The bar is exactly 79 columns wide.
    EXPECT_EQ(bar[7].col + static_cast<int>(std::strlen(bar[7].label)) - 1, 79);

    // File rows skip 8, 12 and 15: the gap after Export stays though Export is dropped.
    const int rows[] = {4, 5, 6, 7, 9, 10, 11, 13, 14, 16, 17};
    n = 0;
    for (const menu_item *e = live_file(); e->label != nullptr; ++e, ++n) EXPECT_EQ(e->row, rows[n]) << e->label;
    EXPECT_EQ(n, 11);
    // A command hook on an entry with a template pull-down (Import) runs the command.
    EXPECT_EQ(live_file()[8].submenu, nullptr);
    EXPECT_EQ(live_file()[8].action, cmd_a);

    // A pull-down's text starts one column right of its bar entry: 33 under Design at 32, and 71
    // under Generate at 70.
    EXPECT_EQ(live_design()[0].col, 33);
    EXPECT_EQ(live_design()[1].row, 5);
    EXPECT_EQ(live_generate()[0].col, 71);
    // The stub is replaced by the pruned pull-down and leaves no action, so choosing the entry
    // opens the menu.
    EXPECT_EQ(bar[3].submenu, live_design());
    EXPECT_EQ(bar[3].action, nullptr);
}

TEST(PruneMenus, StubWhosePullDownKeepsNothingDropsItsBarEntry)
{
    report_hooks();
    // The bar entry still has its stub, but neither item below it has a hook, so there would be
    // nothing to open.
    hooks().generate[generate_code] = hooks().generate[generate_document] = nullptr;
    prune_menus();
    const auto l = labels(live_bar());
    EXPECT_EQ(std::count(l.begin(), l.end(), std::string(" Generate ")), 0);
    EXPECT_EQ(l.size(), 7u);
}

TEST(PruneMenus, CommandOnABarEntryWithAPullDownRunsDirectly)
{
    report_hooks();
    hooks().bar[bar_design] = cmd_b;
    // The same empty pull-down as in the test before, but here the bar entry has a command of its
    // own, and that is enough to keep it.
    hooks().design[design_report] = hooks().design[design_screen] = nullptr;
    prune_menus();
    const menu_item *bar = live_bar();
    EXPECT_STREQ(bar[3].label, " Design ");
    EXPECT_EQ(bar[3].action, cmd_b);
    EXPECT_EQ(bar[3].submenu, nullptr);
}

TEST(PruneMenus, EntriesWithoutHooksNeverShow)
{
    report_hooks();
    prune_menus();
    for (const auto &l : labels(live_bar())) {
        EXPECT_NE(l, " Document ");
        EXPECT_NE(l, " Sort ");
        EXPECT_NE(l, " Data ");
    }
    for (const auto &l : labels(live_file())) EXPECT_NE(l, "Export ...  ");
}

}
