// The line-item count of a new or changed link.
#include "tests/designer/lists/lists_fixture.h"
#include "model/records/text_field.h"
#include "tests/support/screen_fixture.h"
#include "designer/xref/line_items.h"

#include <string>

namespace {

using testing_support::type;

class LineItems : public ListsTest {};

TEST_F(LineItems, ALinkFromAnXrefListInheritsItsCountWithoutADialog)
{
    def_hdr.line_items[3] = 6;
    sel_lst(5);
    elemrec e{};
    designer::set_line_items(e, 3, 0);   // no keys: a dialog would run out of script
    EXPECT_EQ(def_hdr.line_items[5], 6);
    EXPECT_EQ(text(e.line_items), "6");
}

TEST_F(LineItems, TheUserGivesTheCountWithinTheScreen)
{
    sel_lst(2);
    elemrec e{};
    set_text(e.line_items, "1");
    type("<Bs>99<Enter><Bs><Bs>12");   // a full field ends itself
    designer::set_line_items(e, 0, 0);
    EXPECT_EQ(def_hdr.line_items[2], 12);
    EXPECT_EQ(text(e.line_items), "12");
}

}
