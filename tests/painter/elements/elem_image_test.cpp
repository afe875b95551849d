/*
 * Checks the geometry that drawing builds on: the rows a field takes, the rectangle of an element
 * and the walk through the elements in view. The record count, line items and prompt switch in
 * def_hdr decide the size, and cnv.page decides which elements the walk visits.
 */
#include "painter/elements/elem_image.h"
#include "tests/painter/design/work_fixture.h"

using ElemImageTest = WorkListTest;

TEST_F(ElemImageTest, FieldRepeatsOnRecordsPlusLineItemsLessOneRows)
{
    set_text(def_hdr.count_text, "3");
    def_hdr.line_items[2] = 2;
    // 3 records + 2 line items - 1 = 4. The menu item and the extra stay at one row whatever the
    // count.
    EXPECT_EQ(field_rows(add(2, "qty")), 4);
    EXPECT_EQ(field_rows(add(lst_no::menu_items, "Quit")), 1);
    EXPECT_EQ(field_rows(add(lst_no::extras, "x")), 1);
    EXPECT_EQ(field_rows(add(0, "plain")), 2);
    set_text(def_hdr.count_text, "");
    EXPECT_EQ(field_rows(add(0, "none")), 1);   // never less than the one row shown
}

TEST_F(ElemImageTest, ExtentCoversPromptAndMaskOrOnlyTheMask)
{
    // The 13 character prompt at 10 puts the field at 24, and four mask columns end at 27. 2 + 1 -
    // 1 gives two rows, 5 and 6.
    elemrec &e = add(0, "name", 5, 10, "Customer Name", "XXXX");   // field at 24
    set_text(def_hdr.count_text, "2");
    def_hdr.line_items[0] = 1;
    elem_extent x = extent_of(e);
    EXPECT_EQ(x.top, 5);
    EXPECT_EQ(x.bottom, 6);
    EXPECT_EQ(x.left, 10);
    EXPECT_EQ(x.right, 27);
    def_hdr.display_prompts = 0;
    x = extent_of(e);
    EXPECT_EQ(x.left, 24);
    EXPECT_EQ(x.right, 27);
    // Edges are inclusive: sharing column 27 overlaps, starting at 28 does not.
    EXPECT_TRUE(overlaps(x, elem_extent{6, 6, 27, 30}));
    EXPECT_FALSE(overlaps(x, elem_extent{6, 6, 28, 30}));
}

TEST_F(ElemImageTest, NextAndPreviousWrapOverTheView)
{
    add(0, "a");
    add(0, "other_page").place.page = 2;
    add(0, "b");
    add(0, "footer").place.area = area_page_footer;
    add(0, "unused").pflags = 0;
    add(0, "c");
    gather();
    auto name = [](lst_node *n) { return std::string(text(static_cast<elemrec *>(n->data)->name)); };
    lst_node *a = first_placed();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(name(a), "a");
    EXPECT_EQ(name(next_placed(a)), "b");
    EXPECT_EQ(name(next_placed(next_placed(a))), "c");
    EXPECT_EQ(name(next_placed(next_placed(next_placed(a)))), "a");
    EXPECT_EQ(name(prev_placed(a)), "c");
    // cnv.page counts from 0, so 1 shows the element placed on page 2, which is its own neighbour.
    cnv.page = 1;
    lst_node *only = first_placed();
    ASSERT_NE(only, nullptr);
    EXPECT_EQ(next_placed(only), only);
    cnv.page = 5;
    EXPECT_EQ(first_placed(), nullptr);
}
