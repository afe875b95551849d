// Building a definition's lists from its table file, its dictionary and the
// fixed tables.
#include "tests/designer/lists/lists_fixture.h"
#include "tests/support/kinds/test_kinds.h"
#include "designer/definition/def_state.h"
#include "designer/computes/co_file.h"
#include "designer/dict_nodes/dict_nodes.h"
#include "designer/lists/load_dict.h"
#include "designer/lists/report_menu_item.h"
#include "model/records/lst_no.h"
#include "model/records/pflags.h"
#include "runtime/platform/headless.h"
#include "tests/runtime/chain/standin.h"

#include <cstdio>

#include <array>
#include <filesystem>

namespace {
// Runs load_dict over small table and dictionary files and checks the lists and disk files it
// leaves behind. load_sample writes both files, opens the table and then loads, because the load
// works from the open table handle; the tests read the results through items and names, or as raw
// bytes of the saved file. The lists, header and menu letters are globals, so a test changes them
// before the load and the fixture resets them between tests. A program kind with the report's menu
// items is installed before any test runs.
const designer_kind test_kind = [] {
    designer_kind k = testing_support::report_test_kind();
    k.menu_item = designer::report_menu_item;
    return k;
}();
// Must stay below test_kind: objects at namespace scope in one file are initialised in order of
// definition, and this call reads test_kind.
const bool kind_installed = testing_support::test_kind_override(test_kind);
}

namespace {

using namespace designer;
using namespace dict_files;

class LoadDict : public ListsTest {
protected:
    void load_sample()
    {
        // Five rows become seven items: the row with three occurrences gives three, and the two
        // rows with id 9 are told apart by their position, as SegKey1 and SegKey2.
        write_table({{.id = 1, .prompt = "Customer No", .key_type = 'U'},
                     {.id = 2, .occurrences = 3, .prompt = "Phone"},
                     {.id = 9, .prompt = "Key One", .key_type = 'D', .segments = '2', .segment_ids = {1, 2}},
                     {.id = 3, .prompt = "Balance"},
                     {.id = 9, .prompt = "Key Two", .key_type = 'D', .segments = '1'}},
                    {{.id = 1, .name = "CUSTNO", .type = 'L', .mask = "zzzz9"},
                     {.id = 2, .name = "PHONE", .type = 'A', .mask = "xxxxxxxxxx"},
                     {.id = 3, .name = "BALANCE", .type = 'M', .mask = "$$$9.99"},
                     {.id = 9, .name = "KEYSEG", .type = 'A'}});
        open_table();
        load_dict();
    }
};

// Items follow the table's row order, so BALANCE stands between the two segmented keys although
// its order word is lower than theirs.
TEST_F(LoadDict, TheTableGivesOneItemPerElementAndOccurrence)
{
    load_sample();
    EXPECT_EQ(cur_lst, 0);
    EXPECT_EQ(names(0), (std::vector<std::string>{"CUSTNO", "PHONE", "PHONE", "PHONE", "SegKey1", "BALANCE", "SegKey2"}));
    const auto list = items(0);
    // An element that occurs once has occurrence 0; only a repeated one counts from 1, so PHONE
    // gives 1, 2, 3.
    const std::array<int, 7> occurrences{0, 1, 2, 3, 0, 0, 0};
    for (std::size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i].occurrence, occurrences[i]) << i;

    const elemrec &cust = list[0];
    EXPECT_EQ(text(cust.table), "cust");
    EXPECT_EQ(text(cust.prompt), "Customer No");
    EXPECT_EQ(text(cust.mask), "zzzz9");
    EXPECT_EQ(cust.type, 'L');
    EXPECT_EQ(cust.key_type, 'U');
    EXPECT_EQ(cust.order, 19999);
    EXPECT_EQ(cust.segmented, 0);
    EXPECT_EQ(cust.list_no, 0);
    EXPECT_EQ(cust.place.area, area_data);
    EXPECT_EQ(text(cust.line_items), "1");
    EXPECT_EQ(text(cust.start_range.description), "Start Range Selection");
    EXPECT_EQ(text(cust.grand_total.description), "Grand Total");

    const elemrec &key = list[4];
    // The type comes neither from the dictionary, which says 'A', nor from the row's key type 'D':
    // a segmented key is given 'S'.
    EXPECT_EQ(key.type, 'S');
    EXPECT_EQ(key.segmented, 1);
    EXPECT_EQ(key.order, 0x7fff);   // after every plain element
    // The row's own id comes first and its segment ids follow; slots without a segment stay 0.
    EXPECT_EQ(key.element_id, (std::array<std::int32_t, 5>{9, 1, 2, 0, 0}));
    EXPECT_EQ(text(key.prompt), "Key One");
}

TEST_F(LoadDict, AnElementMissingFromTheDictionaryIsLeftOut)
{
    write_table({{.id = 1, .prompt = "One"}, {.id = 42, .prompt = "Gone"}, {.id = 3, .prompt = "Three"}},
                {{.id = 1, .name = "ONE"}, {.id = 3, .name = "THREE"}});
    open_table();
    // No key is queued, so the message box runs out of script while it waits and the exception
    // ends the load. The message is still on the screen for the next check.
    EXPECT_THROW(load_dict(), testing_support::script_used_up);
    EXPECT_TRUE(screen_shows("Element 42 not found"));
    // The exception left the load half done, so lists, open files and dictionary databases are all
    // put back before the second attempt. closeall also closed the definition file, which is why
    // it is opened again.
    reset_lists();
    init_lists();
    closeall();
    elt_db = -1;
    for (int d = 0; d < DB_FILES; ++d)
        if (db_files[d].in_use) db_close(d);
    openf("sales.rpt", 2, static_cast<int>(elemrec_size), &def_fd);
    open_table();
    // With the key queued the box is answered and the load goes on to element 3, leaving out only
    // element 42.
    testing_support::type("<Enter>");
    load_dict();
    EXPECT_EQ(names(0), (std::vector<std::string>{"ONE", "THREE"}));
}

TEST_F(LoadDict, MenuItemsExtrasAndConditionsComeFromTheirTables)
{
    load_sample();
    EXPECT_EQ(names(lst_no::menu_items),
              (std::vector<std::string>{"Align", "Print", "Ranges", "Keys", "Devices", "Printers", "eXit"}));
    const auto menu = items(lst_no::menu_items);
    struct expect { bool used; int key; int row; int col; const char *prompt; const char *action; };
    // Used items carry a screen position, while those not yet used all stand at row 1, column 1.
    // Prompt and field share one position, so a single row and column serve both checks.
    const expect want[] = {
        {true, 275, 11, 30, "Check paper alignment", "Align"}, {true, 273, 9, 32, "Print the report", "Print"},
        {false, 274, 1, 1, "Range selections", "Range"},       {false, 276, 1, 1, "Select alternate key", "Key"},
        {false, 277, 1, 1, "select Device", "Dev"},            {false, 278, 1, 1, "seLect printer", "Prt"},
        {true, 259, 13, 38, "eXit", "Exit"},
    };
    for (std::size_t i = 0; i < menu.size(); ++i) {
        EXPECT_EQ((menu[i].pflags & PF_USED) != 0, want[i].used) << i;
        EXPECT_EQ(menu[i].key_code, want[i].key) << i;
        EXPECT_EQ(menu[i].place.prompt_row, want[i].row) << i;
        EXPECT_EQ(menu[i].place.field_row, want[i].row) << i;
        EXPECT_EQ(menu[i].place.prompt_col, want[i].col) << i;
        EXPECT_EQ(menu[i].place.field_col, want[i].col) << i;
        EXPECT_EQ(text(menu[i].prompt), want[i].prompt) << i;
        EXPECT_EQ(text(menu[i].function), want[i].action) << i;
        // Order words count up from 20000 in list order, so Align has 20000 and eXit 20006. That
        // puts them after a plain element's 19999 and before the extras, which count from 30000.
        EXPECT_EQ(menu[i].order, 20000 + static_cast<int>(i)) << i;
        EXPECT_EQ(menu[i].place.area, area_menu_item) << i;
        EXPECT_EQ(menu[i].place.prompt_attr, 2) << i;
        EXPECT_EQ(text(menu[i].table), "menu") << i;
    }
    EXPECT_EQ(def_hdr.count[lst_no::menu_items], 7);

    const auto extras = items(lst_no::extras);
    ASSERT_EQ(extras.size(), 3u);
    EXPECT_EQ(text(extras[1].name), "Time");
    EXPECT_EQ(text(extras[1].mask), "HH:NN");
    EXPECT_EQ(extras[2].type, 'L');
    EXPECT_EQ(extras[2].order, 30002);
    EXPECT_EQ(text(extras[0].table), "extra");
    EXPECT_EQ(def_hdr.count[lst_no::extras], 3);

    EXPECT_EQ(names(lst_no::conditions),
              (std::vector<std::string>{"condition1", "condition2", "condition3", "condition4", "condition5"}));
    for (const elemrec &c : items(lst_no::conditions)) {
        // The cast compares the stored byte as 255 even if the field's type is signed.
        EXPECT_EQ(static_cast<std::uint8_t>(c.place.area), 255);
        EXPECT_EQ(c.pflags & PF_USED, 0u);
    }
}

TEST_F(LoadDict, UnknownMenuLettersGiveWhatItems)
{
    // Set before the load, which makes one item per letter in the order of the string. SetUp
    // restores the default letters for the next test.
    menu_letters = "P?Z";
    load_sample();
    EXPECT_EQ(names(lst_no::menu_items), (std::vector<std::string>{"Print", "Help", "What"}));
    const auto menu = items(lst_no::menu_items);
    EXPECT_EQ(menu[1].key_code, K_F1);
    EXPECT_NE(menu[1].pflags & PF_USED, 0u);
    EXPECT_EQ(text(menu[1].prompt), "");
    // A letter with no menu item still takes its place in the list: it has order 20002 but no key
    // and no Used bit.
    EXPECT_EQ(text(menu[2].prompt), "What");
    EXPECT_EQ(menu[2].key_code, 0);
    EXPECT_EQ(menu[2].pflags & PF_USED, 0u);
    EXPECT_EQ(menu[2].order, 20002);
}

// SetUp leaves hdr_mode at 0 and an empty header, so the values found here were filled in and
// written by the load itself; no save is called.
TEST_F(LoadDict, ANewDefinitionsHeaderIsWrittenWithItsDefaults)
{
    load_sample();
    const bytes file = read(dir_.path / "sales.rpt");
    ASSERT_GE(file.size(), 480u);
    // Joins two bytes with the low one first; the shift binds tighter than the or. Bytes 20 and 0
    // give 20.
    auto i16 = [&](std::size_t at) { return static_cast<std::int16_t>(file[at] | file[at + 1] << 8); };
    EXPECT_EQ(i16(0), 20);        // version
    EXPECT_EQ(i16(2), 1);         // pages
    EXPECT_EQ(i16(294), 4);       // page header
    EXPECT_EQ(i16(302), 66);      // length
    EXPECT_EQ(i16(304), 80);      // width
    EXPECT_EQ(i16(316), 24);      // created on a screen of 24 rows
    EXPECT_EQ(i16(318), 80);
    EXPECT_EQ(file[313], 1);
    EXPECT_EQ(file[315], 1);
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(&file[273])), "TAVIK");
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(&file[270])), "1");
    // Each array holds one two-byte word per list slot. Slot 19 of the line items lies at 84 + 38
    // = 122, just below the link kinds at 124.
    for (int n = 0; n < 20; ++n) {
        EXPECT_EQ(i16(84 + 2 * n), 1) << n;      // line items
        EXPECT_EQ(i16(124 + 2 * n), 'U') << n;   // link kind
        EXPECT_EQ(i16(360 + 2 * n), 1) << n;
        EXPECT_EQ(i16(320 + 2 * n), 0) << n;
    }
}

TEST_F(LoadDict, AMissingDictionaryLeavesForTheFrontEnd)
{
    standin::temp_dir bin;
    standin::env_guard env;
    standin::write_program(bin.path, "tavik");
    env.path_first(bin.path);
    // Only the table file is written; the dictionary it names does not exist.
    dict_files::write(records("cust.tbl"), table_file("nodict", {{.id = 1}}));
    open_table();
    EXPECT_EXIT(
        {
            platform::on_script_used_up([] {
                for (int r = 1; r <= 24; ++r) std::fprintf(stderr, "%s\n", testing_support::screen_row(r).c_str());
                testing_support::type("<Enter>");
            });
            load_dict();
        },
        testing::ExitedWithCode(0), "Data Dictionary nodict.elt is Not Present");
    EXPECT_EQ(standin::received(bin.path, "tavik"), std::vector<std::string>{"$G{DOWN}{DOWN}$"});
}

}

namespace {

using namespace designer;

class LoadDictComputes : public LoadDict {
protected:
    void TearDown() override
    {
        // The load leaves the computes file open and the dictionary nodes allocated. Both are
        // globals, so they are released here before the base class takes down the rest.
        if (co_fd >= 0) closef(co_fd);
        co_fd = -1;
        def_name().clear();
        free_dict();
        LoadDict::TearDown();
    }
};

TEST_F(LoadDictComputes, ADefinitionWithoutAComputesFileGetsOneAndTheCompNode)
{
    def_name() = "sales";
    co_fd = -1;
    // The directory must exist before the load, which creates the computes file inside it under
    // the definition's name.
    std::filesystem::create_directory(dir_.path / "reports");
    load_sample();
    ASSERT_NE(designer::dict, nullptr);
    // The node is there even with no computes defined; its element chain is simply empty.
    EXPECT_STREQ(designer::dict->name, "comp");
    EXPECT_EQ(designer::dict->elems, nullptr);
    ASSERT_GE(co_fd, 0);
    const bytes file = read(dir_.path / "reports" / "sales.co");
    ASSERT_EQ(file.size(), 194u);
    EXPECT_EQ(file[0], 1);
    EXPECT_EQ(lst_tab[lst_no::computes].head, nullptr);
}

}
