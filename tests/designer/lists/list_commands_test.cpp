// The bar's list commands: Maintenance, Compute, eXtras and meNu.
#include "tests/designer/lists/lists_fixture.h"
#include "designer/lists/check_menu_sel.h"
#include "designer/lists/load_dict.h"
#include "model/records/lst_no.h"
#include "model/records/pflags.h"
#include "designer/startup/awaiting_definition.h"

namespace {

using namespace designer;
using testing_support::screen_text;
using testing_support::type;

// Works on a small table of two elements. Most commands are run twice: once without keys, to stop
// at the list and read the screen, and once with Escape, to see what they leave behind.
class ListCommands : public ListsTest {
protected:
    // ALPHA has a key and BETA none, and neither has a range, which the menu tests rely on. The
    // table must be written and opened before its dictionary is loaded.
    void load()
    {
        write_table({{.id = 1, .prompt = "A", .key_type = 'U'}, {.id = 2, .prompt = "B"}},
                    {{.id = 1, .name = "ALPHA"}, {.id = 2, .name = "BETA"}});
        open_table();
        load_dict();
    }
    // Returns the element in the list itself, so changes to it count. It is nullptr when no name
    // matches exactly, and the callers use it unchecked, so they must ask for a name that exists.
    elemrec *menu_item(const char *name)
    {
        for (lst_node *n = lst_tab[lst_no::menu_items].head; n != nullptr; n = n->next)
            if (text(static_cast<elemrec *>(n->data)->name) == name) return static_cast<elemrec *>(n->data);
        return nullptr;
    }
};

TEST_F(ListCommands, WithoutADefinitionEachSaysSo)
{
    for (auto cmd : {cmd_data, cmd_computes, cmd_extras, cmd_menu_opts}) {
        sel_lst(0);
        // One key for the box of each command; a command that did not wait would leave it queued
        // for the next.
        type("<Enter>");
        cmd();
        EXPECT_EQ(def_flags & def_modified, 0);
    }
    // The box waited for its key each time.
    EXPECT_THROW(cmd_data(), testing_support::script_used_up);
    EXPECT_TRUE(screen_shows("No Current Program Definition"));
    type("<Enter>");
}

TEST_F(ListCommands, MaintenanceShowsItsHeadingsOverTheMainList)
{
    load();
    EXPECT_THROW(cmd_data(), testing_support::script_used_up);   // at the list window's wait
    EXPECT_EQ(screen_text(4, 6, 11), "Table <cust");
    EXPECT_EQ(screen_text(4, 22, 8), "<Region>");
    EXPECT_EQ(screen_text(4, 35, 11), "<Processes>");
    EXPECT_EQ(testing_support::screen_attr(4, 6), colour[BOLD]);
    EXPECT_EQ(cur_lst, 0);
    // The modified bit is already on while the list is open, before any element has been changed.
    EXPECT_NE(def_flags & def_modified, 0);
    EXPECT_EQ(screen_text(6, 6, 5), "ALPHA");
    EXPECT_EQ(screen_text(7, 6, 4), "BETA");
    type("<Esc>");
    cmd_data();
    refresh_w();
    EXPECT_EQ(screen_text(4, 2, 76), std::string(76, ' '));   // the list area is cleared
}

TEST_F(ListCommands, ExtrasAndComputesShowTheirListsAndComeBackToTheMainList)
{
    load();
    // Breaking off at the wait leaves cur_lst on the extras list; only the run ended by Escape
    // goes back to list 0.
    EXPECT_THROW(cmd_extras(), testing_support::script_used_up);
    EXPECT_EQ(screen_text(4, 5, 17), " <Extra Options> ");
    EXPECT_EQ(cur_lst, lst_no::extras);
    EXPECT_EQ(screen_text(6, 6, 4), "Date");
    type("<Esc>");
    cmd_extras();
    EXPECT_EQ(cur_lst, 0);
    // No computes yet: the empty list asks for the first one's name at once.
    type("<Esc>");
    cmd_computes();
    refresh_w();
    EXPECT_EQ(screen_text(4, 2, 76), std::string(76, ' '));
    EXPECT_EQ(cur_lst, 0);
}

TEST_F(ListCommands, MenuItemsNeedingRangesOrTwoKeysAreTakenOut)
{
    load();
    // Marked as used by hand, so that the command has something to take out.
    menu_item("Ranges")->pflags |= PF_USED;
    set_text(menu_item("Keys")->name, "Sort");   // an item whose name begins with S
    menu_item("Sort")->pflags |= PF_USED;
    type("<Esc>");
    cmd_menu_opts();
    EXPECT_EQ(menu_item("Ranges")->pflags & PF_USED, 0u);   // no element has a range
    EXPECT_EQ(menu_item("Sort")->pflags & PF_USED, 0u);     // BETA has no key: one keyed element
    // Print was not marked here, so its mark comes from the load and must outlast the check.
    EXPECT_NE(menu_item("Print")->pflags & PF_USED, 0u);
    EXPECT_EQ(cur_lst, 0);
}

TEST_F(ListCommands, MenuItemsStayWhenTheDefinitionHasThem)
{
    load();
    // ALPHA gets a range and BETA a key, so the definition now has a range and two keyed elements.
    static_cast<elemrec *>(lst_tab[0].head->data)->pflags |= PF_DYN_RANGE;
    static_cast<elemrec *>(lst_tab[0].head->next->data)->key_type = 'D';
    menu_item("Ranges")->pflags |= PF_USED;
    type("<Esc>");
    cmd_menu_opts();
    EXPECT_NE(menu_item("Ranges")->pflags & PF_USED, 0u);
}

TEST_F(ListCommands, AMenuWithoutAUsedItemIsRefused)
{
    load();
    sel_lst(lst_no::menu_items);
    // A freshly loaded menu already has a used item, so the check passes with 0 and shows no box.
    EXPECT_EQ(check_menu_sel(), 0);
    for (lst_node *n = lst_tab[lst_no::menu_items].head; n != nullptr; n = n->next)
        static_cast<elemrec *>(n->data)->pflags &= ~PF_USED;
    // With no mark left the check shows its box and waits; once Enter answers it, the same check
    // returns 1.
    EXPECT_THROW(check_menu_sel(), testing_support::script_used_up);
    EXPECT_TRUE(screen_shows("You must select at least 1 menu item"));
    type("<Enter>");
    EXPECT_EQ(check_menu_sel(), 1);
}

}
