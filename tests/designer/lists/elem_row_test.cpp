// The report designer's element list row: name, occurrence and area.
#include "designer/lists/elem_row.h"
#include "model/records/elemrec.h"
#include "model/records/pflags.h"
#include "tests/support/screen_fixture.h"

#include <cstring>

namespace {

using testing_support::screen_attr;
using testing_support::screen_text;

// Sets the globals the row is drawn from: with mark_col at 4, the name is expected at column 6,
// the occurrence at 18 and the area at 23.
class ElemRow : public testing_support::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        mark_col = 4;
        cur_lst = 0;
    }
    void TearDown() override
    {
        // Back to no list selected, so that the choice does not reach later tests.
        cur_lst = -1;
        ScreenTest::TearDown();
    }
    // The record starts zeroed and at most size - 1 characters are copied, so the name always ends
    // in a zero, even when it is cut.
    static elemrec element(const char *name, bool used, int occurrence, int area)
    {
        elemrec e{};
        std::strncpy(e.name.data(), name, e.name.size() - 1);
        e.pflags = used ? PF_USED : 0;
        e.occurrence = static_cast<std::int16_t>(occurrence);
        e.place.area = static_cast<std::int8_t>(area);
        return e;
    }
};

TEST_F(ElemRow, AUsedElementShowsReversedWithItsOccurrenceAndArea)
{
    elemrec e = element("CUSTNO", true, 2, 1);
    designer::disp_elem_row(6, &e);
    // The row reaches the screen that the checks read only with this refresh.
    refresh_w();
    EXPECT_EQ(screen_text(6, 6, 10), "CUSTNO    ");
    EXPECT_EQ(screen_attr(6, 6), 0x30);
    // The occurrence is shown with two digits, so 2 becomes 02.
    EXPECT_EQ(screen_text(6, 18, 4), "<02>");
    EXPECT_EQ(screen_text(6, 23, 11), "Data Area  ");
}

TEST_F(ElemRow, AnUnusedSingleElementShowsBoldWithBlanksAfterIt)
{
    elemrec first = element("CUSTNO", true, 2, 1);
    // A full row is drawn first, so that an occurrence or area not blanked by the second would
    // still be seen.
    designer::disp_elem_row(7, &first);
    elemrec e = element("NAME", false, 0, 1);
    designer::disp_elem_row(7, &e);   // over the row it replaces
    refresh_w();
    EXPECT_EQ(screen_text(7, 6, 10), "NAME      ");
    EXPECT_EQ(screen_attr(7, 6), 0x1F);
    // Columns 18 to 34 take in both the occurrence and the area, which ends at 33.
    EXPECT_EQ(screen_text(7, 18, 17), std::string(17, ' '));
}

TEST_F(ElemRow, TheConditionsListShowsTheNameOnly)
{
    // The element is used and has occurrence 3, so it is the list number alone that keeps "<03>"
    // from being shown.
    cur_lst = 16;
    elemrec e = element("OVERDUE", true, 3, 1);
    designer::disp_elem_row(8, &e);
    refresh_w();
    EXPECT_EQ(screen_text(8, 6, 10), "OVERDUE   ");
    EXPECT_EQ(screen_text(8, 18, 4), "    ");
}

}
