// The process menus of the element lists: their items per list kind, the
// menu loop, and the Process hooks the lists get.
#include "tests/designer/lists/lists_fixture.h"
#include "tests/support/kinds/test_kinds.h"
#include "designer/panels/process_panel.h"
#include "designer/processes/compute_item.h"
#include "designer/computes/compute_list.h"
#include "designer/processes/process_menu.h"
#include "model/records/lst_no.h"
#include "model/records/pflags.h"
#include "model/records/text_field.h"
#include "tests/support/screen_fixture.h"

#include <string>
#include <vector>

namespace {
// A copy of the shared report kind with its menu letters emptied. Everything else about the kind
// stays as the other designer tests have it.
const designer_kind test_kind = [] {
    designer_kind k = testing_support::report_test_kind();
    k.menu_letters = "";
    return k;
}();
// The initialiser installs the kind during static initialisation, before a test body runs. It must
// stay below test_kind, because objects in one source file are initialised from top to bottom.
const bool kind_installed = testing_support::test_kind_override(test_kind);
}

namespace {

using testing_support::screen_text;
using testing_support::type;

// What the dialogs saw: the menu's item rows on screen, and which ran.
std::vector<std::string> seen_items;
// The recorders append here in the order they run, so a test can compare the whole sequence of
// dialogs and repaints, not just whether each happened.
std::vector<std::string> calls;
unsigned long link_bits = 0;

// Reads the menu back from the screen, 18 cells per row from column 56. It stops where column 55
// shows the bottom left corner, so the number of rows collected is the number of items; row 24
// bounds the loop if no frame is there.
void capture_menu()
{
    seen_items.clear();
    // Item rows down to the frame's bottom corner.
    for (int r = 6; r < 24 && screen_text(r, 55, 1) != "\u2514"; ++r) seen_items.push_back(screen_text(r, 56, 18));
}

// Replaces the dialogs with recorders. The table is emptied first, so hooks not set here, such as
// toggle_elem, stay unset until a test supplies its own.
void install_recorders()
{
    designer::process_dialogs &d = designer::dialogs();
    d = designer::process_dialogs{};
    // This dialog runs while the menu is still open, which makes it the moment to read the items.
    // The refresh comes first so that the screen holds what has been drawn.
    d.set_prompt = [](elemrec &) { refresh_w(); capture_menu(); calls.emplace_back("set_prompt"); };
    d.set_mask = [](elemrec &) { calls.emplace_back("set_mask"); };
    d.set_join = [](elemrec &) { calls.emplace_back("set_join"); };
    // Unlike the other recorders, this one changes its argument, which lets a test see that the
    // menu hands over the caller's element and not a copy.
    d.set_break = [](elemrec &e) { e.pflags |= PF_BREAK; calls.emplace_back("set_break"); };
    d.set_xref_link = [](elemrec &, std::uint32_t bits) { link_bits = bits; calls.emplace_back("set_xref_link"); };
    d.repaint_panel = [](int, void *) { calls.emplace_back("panel"); };
    d.repaint_row = [](int, void *) { calls.emplace_back("row"); };
}

class ProcessMenu : public testing_support::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        calls.clear();
        seen_items.clear();
        link_bits = 0;
        install_recorders();
        set_text(e.name, "CUSTNO");
        // An element already in use goes straight to its menu. Tests that want the selection step
        // clear this flag first.
        e.pflags = PF_USED;
    }
    void TearDown() override
    {
        // The dialog table is shared by the whole program, so recorders left in it would reach
        // later tests.
        designer::dialogs() = designer::process_dialogs{};
        ScreenTest::TearDown();
    }
    elemrec e{};
};

struct MenuCase {
    void (*hook)(int, void *);
    std::vector<std::string> items;
};

TEST_F(ProcessMenu, EachListKindOffersItsItems)
{
    const std::vector<MenuCase> cases = {
        {designer::pmenu_elem,
         {"Description       ", "display Mask      ", "rAnge selection   ", "Break point       ",
          "Totals            ", "User function     ", "X-ref link        "}},
        {designer::pmenu_xref,
         {"Description       ", "display Mask      ", "rAnge selection   ", "Break point       ",
          "Totals            ", "User function     ", "X-ref link        ", "set Join          "}},
        {designer::pmenu_link, {"Description       ", "display Mask      ", "set Join          "}},
        {designer::pmenu_menu, {"Description       ", "Function key      ", "Key Abbreviation  "}},
        {designer::pmenu_extra, {"Description       ", "display Mask      "}},
        {designer::pmenu_comp, {"Description       ", "display Mask      ", "Totals            "}},
    };
    for (const MenuCase &c : cases) {
        seen_items.clear();
        // In each of these menus Enter picks the first item, Description, whose recorder captures
        // the rows. Esc then closes the menu, so one script serves all six hooks.
        type("<Enter><Esc>");
        c.hook(7, &e);
        EXPECT_EQ(seen_items, c.items);
    }
    refresh_w();
    EXPECT_EQ(screen_text(6, 56, 18), std::string(18, ' '));   // the menu is gone
}

TEST_F(ProcessMenu, TheTitleAndFrameShowWhileOpen)
{
    // Replaces the fixture's recorder to read the frame instead. The link menu has three items in
    // rows 6 to 8, so the title is in row 5 and the bottom border in row 9.
    designer::dialogs().set_prompt = [](elemrec &) {
        refresh_w();
        seen_items = {screen_text(5, 55, 20), screen_text(9, 55, 20)};
    };
    type("<Enter><Esc>");
    designer::pmenu_link(7, &e);
    ASSERT_EQ(seen_items.size(), 2u);
    EXPECT_NE(seen_items[0].find(" Process Menu "), std::string::npos);
    EXPECT_EQ(seen_items[1].find_first_of("DMJ"), std::string::npos);   // bottom border, no item
}

TEST_F(ProcessMenu, EachChoiceRunsItsDialogThenRepaintsThePanel)
{
    // The highlight stays where the last choice left it: one Down reaches item 2, display Mask,
    // and two more reach item 4, Break point. The panel is repainted after each dialog, the row
    // only once, on closing.
    type("<Down><Enter><Down><Down><Enter><Esc>");
    designer::pmenu_elem(7, &e);
    EXPECT_EQ(calls, (std::vector<std::string>{"set_mask", "panel", "set_break", "panel", "row"}));
    EXPECT_NE(e.pflags & PF_BREAK, 0u);   // the dialog changed the element in place
}

TEST_F(ProcessMenu, TheXrefItemMakesAnUpdateLinkFromTheMainTableAndAnInputLinkFromAnXrefList)
{
    // The capital letter in an item's label picks it without moving the highlight. Keys from
    // separate calls queue up, so the Esc below follows this X.
    type("X");
    type("<Esc>");
    designer::pmenu_elem(7, &e);
    EXPECT_EQ(link_bits, PF_XREF_UPDATE);
    type("X<Esc>");
    // The same key on the same element now gives input bits, so the hook that opened the menu
    // decides the kind of link, not the element.
    designer::pmenu_xref(7, &e);
    EXPECT_EQ(link_bits, PF_XREF_INPUT);
}

TEST_F(ProcessMenu, AnUnselectedElementIsSelectedFirst)
{
    e.pflags = 0;
    // Stands for a selection that succeeds. The element is then in use, the menu opens and Esc
    // closes it, leaving just the toggle and the closing row repaint.
    designer::dialogs().toggle_elem = [](elemrec &x) { x.pflags |= PF_USED; calls.emplace_back("toggle"); };
    type("<Esc>");
    designer::pmenu_elem(7, &e);
    EXPECT_EQ(calls, (std::vector<std::string>{"toggle", "row"}));
}

TEST_F(ProcessMenu, AKeyThatCannotBeSelectedStillGetsItsMenuButAMenuItemDoesNot)
{
    e.pflags = 0;
    // Stands for a selection that is refused: PF_USED stays clear, and the hooks have to decide
    // whether to open the menu anyway.
    designer::dialogs().toggle_elem = [](elemrec &) { calls.emplace_back("refused"); };
    type("<Enter><Esc>");
    designer::pmenu_elem(7, &e);
    EXPECT_EQ(calls, (std::vector<std::string>{"refused", "set_prompt", "panel", "row"}));
    calls.clear();
    designer::pmenu_menu(7, &e);   // no menu: the script is not read
    EXPECT_EQ(calls, (std::vector<std::string>{"refused"}));
}

class ProcessHooks : public ListsTest {};

TEST_F(ProcessHooks, EachListGetsItsProcessHookAndThePanel)
{
    using designer::pmenu_link;
    EXPECT_EQ(lst_tab[0].f4_fn, designer::pmenu_elem);
    // The x-ref slots start with the plain link menu; the x-ref menu takes their place only
    // through set_xref_process_hook.
    for (int n = 1; n <= 14; ++n) EXPECT_EQ(lst_tab[n].f4_fn, pmenu_link) << n;
    EXPECT_EQ(lst_tab[18].f4_fn, pmenu_link);
    EXPECT_EQ(lst_tab[15].f4_fn, designer::pmenu_extra);
    EXPECT_EQ(lst_tab[16].f4_fn, designer::edit_global_cond);   // edits the condition
    EXPECT_EQ(lst_tab[17].f4_fn, designer::pmenu_menu);
    EXPECT_EQ(lst_tab[19].f4_fn, designer::pmenu_comp);
    // null_hook is a real function that takes the delete key over, whereas the null pointer
    // expected for list 0 below means that no hook is set.
    EXPECT_EQ(lst_tab[19].del_fn, designer::null_hook);   // computes are deleted by their mark
    EXPECT_EQ(lst_tab[0].del_fn, nullptr);
    for (int n = 0; n < LST_COUNT; ++n) EXPECT_EQ(lst_tab[n].cur_fn, designer::disp_processes) << n;
}

TEST_F(ProcessHooks, TheXrefMenusPutThemselvesBackOnClosing)
{
    designer::dialogs() = designer::process_dialogs{};
    designer::dialogs().repaint_panel = [](int, void *) {};
    designer::dialogs().repaint_row = [](int, void *) {};
    // A nested list opened from the menu leaves its own kind installed.
    designer::dialogs().set_prompt = [](elemrec &) { designer::set_xref_process_hook(designer::pmenu_link); };
    // Selecting list 2 makes it the current list, so that the separate f4_fn checked below belongs
    // to an x-ref list.
    sel_lst(2);
    elemrec e{};
    e.pflags = PF_USED;
    type("<Enter><Esc>");
    // While this menu is open, its Description dialog installs pmenu_link. The checks below hold
    // only if pmenu_xref installs itself again after the dialog, both in the table and in the
    // current f4_fn.
    designer::pmenu_xref(7, &e);
    for (int n = 1; n <= 13; ++n) EXPECT_EQ(lst_tab[n].f4_fn, designer::pmenu_xref) << n;
    EXPECT_EQ(f4_fn, designer::pmenu_xref);
    // Putting the x-ref hook back must not spread to the main table, which keeps its own menu.
    EXPECT_EQ(lst_tab[0].f4_fn, designer::pmenu_elem);
    designer::dialogs() = designer::process_dialogs{};
}

}
