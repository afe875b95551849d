// A generation stopped by a broken definition, run in this process, leaves no
// list filled once the generator is reset: the next run starts clean and
// nothing leaks.
#include "tests/menu_generator/inprocess.h"

using namespace inprocess;
using namespace menu_fixture;

TEST_F(InProcess, AFailedGenerationLeavesNoListFilled)
{
    tree_dir t;
    // The date field's name stops the run while its slot is being read.
    write_mnu(t.menus(), "main", trees::header(0), {program("ledger", "Sales Ledger", 5, 10)},
              {{"no-w", "HH:NN", 2, 70, 5, true}});
    write_mxt(t.menus(), "main", {screen_image{}});
    generate(t, "main");
    EXPECT_NE(failure.find("Date/time field name \"no-w\" cannot be used"), std::string::npos) << failure;
    menugen::reset_generator();
    for (int n = 0; n < LST_COUNT; ++n) EXPECT_EQ(lst_tab[n].head, nullptr) << "list " << n;
}
