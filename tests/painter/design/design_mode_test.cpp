#include "painter/design/design_mode.h"
#include "painter/design/order_mode.h"
#include "painter/design/work_list.h"
#include "painter/elements/elem_positions.h"
#include "painter/elements/place_elems.h"
#include "tests/painter/areas/area_fixture.h"
#include "tests/runtime/picklist/screens_at_waits.h"
#include "model/definition/loaded_def.h"
#include "model/hooks/definition_hooks.h"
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

namespace {

// F3 runs TEXT mode through its region loop: F2 asks for another region, and
// what is typed there lands in that area's rows of the page.
TEST_F(DesignMode, TextFromElementsModeReachesEveryRegion)
{
    add("a", 2, 5);
    // Data area: "d"; F2 and the choice of the page header: "h"; the key
    // bar's Switch and the page footer: "f"; Esc leaves TEXT mode, Esc ELEMENTS.
    type("<F3>d<F2>Ph/SAf<Esc><Esc>");
    design_mode(0);
    EXPECT_EQ(work_row(0, 1).substr(0, 6), "hage 0");       // page header row 1
    EXPECT_EQ(work_row(0, 4).substr(0, 1), "d");            // data area row 1
    EXPECT_EQ(work_row(0, 64).substr(0, 1), "f");           // page footer row 1
}

}

namespace {

// Design Screen: the menu screen image in the canvas at the screen's size,
// its elements placed in ELEMENTS mode, and the report page back afterwards.
TEST_F(DesignMode, TheMenuScreenIsDesignedAtTheScreensSize)
{
    elemrec &item = add("item", 3, 5);
    item.place.area = area::input_screen;
    def_hdr.display_prompts = 0;
    type("<Right><Down><Esc>");
    design_mode(1);
    EXPECT_EQ(item.place.prompt_row, 4);
    EXPECT_EQ(item.place.prompt_col, 6);
    EXPECT_EQ(def_hdr.display_prompts, 0);   // forced on only for the time of it
    EXPECT_EQ(cnv.rows, 66);
    EXPECT_EQ(cnv.width, 78);
    EXPECT_EQ(cnv.plane_size, 66 * 78);
    EXPECT_EQ(pair_row(1).substr(0, 6), "page 0");
}

// A menu screen without elements opens in TEXT mode, and what is typed is
// written into the input screen image of the page work file.
TEST_F(DesignMode, AnEmptyMenuScreenOpensInTextModeAndKeepsWhatIsTyped)
{
    type("Menu<Esc><Esc>");
    design_mode(1);
    const std::string w = dir.read("101500.tmp");
    const std::size_t image = static_cast<std::size_t>(page_file::image_pos(66, 78));
    EXPECT_EQ(w.substr(image, 5), "Menu ");
    EXPECT_EQ(w.size(), image + 2u * 23 * 80);
    EXPECT_EQ(pair_row(1).substr(0, 6), "page 0");
}

}

namespace {

// F7 hands the element to the designer core's region choice; an element that
// does not fit its new area starts at its top left, and a view left without
// elements asks for another region.
TEST_F(DesignMode, F7MovesTheElementToTheAreaChosen)
{
    elemrec &a = add("a", 20, 30);
    def_calls.move_to_area = [](int row, elemrec *e) {
        calls().push_back("move " + std::to_string(row));
        e->place.area = area_page_header;
    };
    // F7, then (the data area empty) the page header is the one region left:
    // Esc leaves from there.
    type("<F7><Esc>");
    design_mode(0);
    def_calls.move_to_area = nullptr;
    EXPECT_EQ(calls(), std::vector<std::string>{"move -1"});
    EXPECT_EQ(a.place.area, area_page_header);
    EXPECT_EQ(a.place.prompt_row, 1);
    EXPECT_EQ(a.place.prompt_col, 1);
    EXPECT_EQ(a.place.field_col, 3);
}

}

namespace {

// INPUT mode moves the field below its prompt as far down as the layout goes:
// on a 66-line page past the screen's 23rd row, never past the area's end.
TEST_F(DesignMode, InputModeIsBoundedByTheLayoutsLastRow)
{
    struct input_case {
        int row;
        int field_row;
    };
    const input_case cases[] = {{30, 31}, {60, 60}};   // the data area has 60 lines
    for (const auto &c : cases) {
        SCOPED_TRACE(c.row);
        clear_lists();
        elemrec &a = add("a", c.row, 5);
        type("<F5><Down><Enter><Esc>");
        design_mode(0);
        EXPECT_EQ(a.place.prompt_row, c.row);
        EXPECT_EQ(a.place.field_row, c.field_row);
    }
}

}

namespace {

// ORDER and GOTO over the view of design mode (the screen designer's ELEMENTS
// mode reaches them; here they stand in for ELEMENTS mode).
class OrderModes : public DesignMode {
protected:
    void SetUp() override
    {
        DesignMode::SetUp();
        set_text(def_hdr.table, "cust");
        paint_calls.place_elems = [] {
            order_mode();
            return 0;
        };
        def_calls.edit_cond = [](const char *prefix, const char *item, int help, const char *caption, int, int) {
            calls().push_back(std::string(prefix) + "|" + item + "|" + std::to_string(help) + "|" + caption);
            return 1;
        };
        def_calls.count_conds = [](const char *, const char *, int, int) { return 0; };
    }
    void TearDown() override
    {
        def_calls = definition_hooks{};
        DesignMode::TearDown();
    }
};

TEST_F(OrderModes, NumbersAreEditedInPlaceAndTheOrderRenumberedAtTheEnd)
{
    elemrec &a = add("a", 2, 5);
    elemrec &b = add("b", 4, 5);
    b.order = 2;
    // a becomes 2, b 1; Enter on b wraps to a, where Esc ends the mode.
    testing_support::screens_at_waits shots({"2<Enter>", "1<Enter>", "<Esc>"});
    design_mode(0);
    EXPECT_EQ(a.order, 2);
    EXPECT_EQ(b.order, 1);
    ASSERT_GE(shots.screens.size(), 2u);
    // On b: a's new number and b's own stand over the fields (the data area's
    // window starts on screen row 6).
    const auto &on_b = shots.screens[0];
    EXPECT_EQ(on_b.text(7, 7, 3), "2  ");
    EXPECT_EQ(on_b.text(9, 7, 3), "2  ");
    EXPECT_EQ(on_b.attr(9, 7), colour[5]);
    EXPECT_EQ(on_b.text(24, 69, 12), "      ORDER ");
}

TEST_F(OrderModes, GotoConditionsAreEditedFromTheElementsField)
{
    elemrec &a = add("a", 2, 5);
    elemrec &b = add("b", 4, 5);
    b.order = 2;
    // F8 on a; a jump to itself is refused; a jump to 2 is edited; Esc, Esc.
    testing_support::screens_at_waits shots({"<F8>", "1<Enter>", "<Enter>", "2<Enter>", "<Esc>", "<Esc>"});
    design_mode(0);
    ASSERT_GE(shots.screens.size(), 3u);
    EXPECT_EQ(shots.screens[0].text(2, 60, 20), "┌── From field 1 ──┐");
    EXPECT_EQ(shots.screens[0].text(3, 61, 14), " Goto field : ");
    EXPECT_EQ(shots.screens[0].text(24, 69, 12), "       GOTO ");
    EXPECT_TRUE(shots.screens[1].shows(msg_goto_itself));
    EXPECT_EQ(calls(), std::vector<std::string>{"cust| 001002|139|Goto field 2"});
    EXPECT_NE(a.pflags & PF_GOTO, 0u);
    EXPECT_EQ(b.pflags & PF_GOTO, 0u);
}

}
