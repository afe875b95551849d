// The element of a new compute.
#include "designer/processes/compute_item.h"
#include "model/records/text_field.h"

#include <gtest/gtest.h>

namespace {

TEST(ComputeItem, ANumericComputeGetsTheNumberMaskAndTotalLines)
{
    elemrec e{};
    // Every flag starts set, so the zero expected below shows that the fill clears pflags itself
    // instead of relying on a fresh record.
    e.pflags = 0xffff;
    designer::fill_compute_item(e, "MARGIN", 'N', true);
    EXPECT_EQ(text(e.table), "comp");
    EXPECT_EQ(text(e.name), "MARGIN");
    EXPECT_EQ(text(e.prompt), "MARGIN");
    EXPECT_EQ(e.pflags, 0u);
    EXPECT_EQ(e.place.area, 1);
    EXPECT_EQ(e.type, 'N');
    EXPECT_EQ(text(e.mask), "Z,ZZ9.99-");
    EXPECT_EQ(text(e.sub_total.description), "Sub Total");
    EXPECT_EQ(e.sub_total.place.field_col, 11);
    EXPECT_EQ(text(e.grand_total.description), "Grand Total");
    EXPECT_EQ(e.grand_total.place.field_col, 13);
    EXPECT_EQ(e.grand_total.place.page, 1);
    EXPECT_EQ(e.grand_total.place.area, 1);
}

TEST(ComputeItem, ADateOrTextComputeGetsTheDateMaskAndNoLinesOutsideReports)
{
    // Both 'D' and 'A' come out as the one type 'Y' with the same date and time mask.
    for (char type : {'D', 'A'}) {
        elemrec e{};
        designer::fill_compute_item(e, "DUE", type, false);
        EXPECT_EQ(e.type, 'Y');
        EXPECT_EQ(text(e.mask), "YYYY/MM/DD HH:NN");
        // The last argument decides this: true filled in "Sub Total" in the numeric case above,
        // false leaves the description empty.
        EXPECT_EQ(text(e.sub_total.description), "");
    }
}

}
