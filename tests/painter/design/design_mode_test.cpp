#include "painter/design/design_mode.h"
#include "painter/design/work_list.h"
#include "painter/elements/elem_positions.h"
#include "painter/elements/place_elems.h"
#include "tests/painter/areas/area_fixture.h"
#include "tests/runtime/picklist/screens_at_waits.h"
#include "model/definition/loaded_def.h"
#include "model/records/pflags.h"
#include "model/records/text_field.h"

#include <cstdlib>

namespace {

using namespace paint_test;

class DesignMode : public AreaTest {
protected:
    void SetUp() override
    {
        AreaTest::SetUp();
        clear_lists();
        install_elements();
        report({66, 78, 3, 3, 0, 0});
        leave_areas();   // design mode starts on the whole page
        def_hdr = h;
        def_hdr.display_prompts = 1;
        set_text(def_hdr.count_text, "1");
    }
    void TearDown() override
    {
        clear_lists();
        AreaTest::TearDown();
    }
    static void clear_lists()
    {
        for (int n = 0; n < LST_COUNT; ++n) {
            cur_lst = n;
            free_lst(std::free);
            lst_tab[n] = lst_slot{};
        }
        cur_lst = -1;
    }
    static elemrec &add(const std::string &name, int row, int col, const std::string &mask = "XXXX")
    {
        cur_lst = 0;
        auto *e = static_cast<elemrec *>(add_lst(static_cast<int>(sizeof(elemrec))));
        *e = elemrec{};
        set_text(e->table, "cust");
        set_text(e->name, name);
        set_text(e->prompt, "P");
        set_text(e->mask, mask);
        e->pflags = PF_USED;
        e->order = 1;
        e->place = placement{1, static_cast<std::uint8_t>(row), static_cast<std::uint8_t>(col), 1,
                             static_cast<std::uint8_t>(row), static_cast<std::uint8_t>(col + 2), 1, {}, area_data};
        return *e;
    }
};

TEST_F(DesignMode, NothingSelectedGivesTheMessageAndReleasesTheWorkList)
{
    add("gone", 1, 1).pflags = 0;
    testing_support::screens_at_waits shots({"", "<Enter>"});
    design_mode(0);
    ASSERT_GE(shots.screens.size(), 1u);
    EXPECT_TRUE(shots.screens[0].shows(msg_no_elements_selected));
    EXPECT_EQ(lst_tab[lst_no::work_list].head, nullptr);
}

TEST_F(DesignMode, ATooWideMaskEndsDesignModeAfterWritingBack)
{
    elemrec &e = add("wide", 1, 1, std::string(80, 'X'));
    testing_support::screens_at_waits shots({"", "<Enter>"});
    design_mode(0);
    ASSERT_GE(shots.screens.size(), 1u);
    EXPECT_TRUE(shots.screens[0].shows("Element wide of cust is Too Wide for this Report"));
    EXPECT_EQ(lst_tab[lst_no::work_list].head, nullptr);
    EXPECT_EQ(e.work_bits & work_in_list, 0);
}

TEST_F(DesignMode, MovesInElementsModeAreWrittenBackToTheLists)
{
    elemrec &a = add("a", 2, 5);
    elemrec &b = add("b", 4, 5);   // same order number as a: both renumbered
    type("<Right><Down><Enter><Left><Esc>");
    design_mode(0);
    EXPECT_EQ(a.place.prompt_row, 3);
    EXPECT_EQ(a.place.prompt_col, 6);
    EXPECT_EQ(a.place.field_col, 8);
    EXPECT_EQ(b.place.prompt_col, 4);
    EXPECT_EQ(a.order, 1);
    EXPECT_EQ(b.order, 2);
    EXPECT_EQ(a.work_bits & work_in_list, 0);
    EXPECT_EQ(lst_tab[lst_no::work_list].head, nullptr);
    EXPECT_EQ(cnv.page, 0);
    EXPECT_EQ(cnv.rows, 66);
    EXPECT_EQ(cnv.width, 78);
}

}
