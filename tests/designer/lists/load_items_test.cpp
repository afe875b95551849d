// Saving every list and merging the stored records back into the lists that
// a reopened definition generates.
#include "tests/designer/lists/lists_fixture.h"
#include "model/areas/area_rec.h"
#include "model/canvas/canvas.h"
#include "designer/lists/load_dict.h"
#include "designer/lists/load_items.h"
#include "designer/definition/def_file.h"
#include "designer/definition/def_state.h"
#include "model/records/lst_no.h"
#include "model/records/pflags.h"

#include <array>

namespace {

using namespace designer;
using namespace dict_files;

// Saves a definition's lists to its file, then opens it again over a changed table and checks how
// the stored records merge with the freshly generated ones. save_first builds and edits the lists
// and writes them. reopen reads the header back, clears the lists, generates them anew with
// load_dict and only then merges with load_items, which needs generated items to land on. The
// tests then inspect the file's bytes or the merged lists, all reached through the global lst_tab,
// def_hdr and def_fd.
class SaveAndMerge : public ListsTest {
protected:
    // The definition "sales" in the reports directory, where a save puts it.
    void SetUp() override
    {
        ListsTest::SetUp();
        // The base fixture opened its own definition file; it is closed first because
        // create_def_file puts a new handle into def_fd.
        closef(def_fd);
        std::filesystem::create_directory(dir_.path / "reports");
        def_name() = "sales";
        ASSERT_EQ(create_def_file("sales", &def_fd), 1);
    }
    void TearDown() override
    {
        def_name().clear();
        ListsTest::TearDown();
    }
    // Holds the elements of both tables, C as well as D, so the same dictionary serves the save
    // and the reopening.
    const std::vector<element> dict{{.id = 1, .name = "ALPHA", .type = 'E'},
                                    {.id = 2, .name = "BETA", .type = 'N'},
                                    {.id = 3, .name = "GAMMA"},
                                    {.id = 4, .name = "DELTA", .mask = "xxxx"}};

    // Returns the live record, so that a test can edit it in place. The index must lie within the
    // list, as the walk does not check for its end.
    elemrec &item(int list, int index)
    {
        lst_node *n = lst_tab[list].head;
        for (int i = 0; i < index; ++i) n = n->next;
        return *static_cast<elemrec *>(n->data);
    }

    // Saves a definition over A, B (twice) and C with a few changes.
    void save_first()
    {
        write_table({{.id = 1, .prompt = "A"}, {.id = 2, .occurrences = 2, .prompt = "B"}, {.id = 3, .prompt = "C"}},
                    dict);
        open_table();
        load_dict();
        // Range on a type E element and Increment on one without a key are flags that the merge is
        // expected to drop.
        item(0, 0).pflags = PF_USED | PF_RANGE;
        set_text(item(0, 1).prompt, "first B");
        item(0, 1).pflags = PF_USED | PF_INCREMENT;
        set_text(item(0, 2).prompt, "second B");
        // Values other than zero, so that it shows which working fields the save clears.
        item(0, 2).work_bits = 3;
        item(0, 2).place.work = {9, 9, 9, 9};
        save_items();
    }

    // Opens it again over a table that lost C and gained D.
    void reopen()
    {
        // The header is taken from the file and not from memory, so the merge depends only on what
        // the save wrote.
        std::array<std::uint8_t, defhdr_size> b{};
        get_rec(def_fd, 0, b.data());
        reset_lists();
        init_lists();
        // The dictionary is still open from the first load and is about to be written again, so it
        // is closed first.
        for (int d = 0; d < DB_FILES; ++d)
            if (db_files[d].in_use) db_close(d);
        // Decoded before the loads, since the header holds each list's first record and count.
        // hdr_mode 1 then marks it as an existing definition whose header is not to be filled with
        // defaults.
        decode(b, def_hdr);
        hdr_mode = 1;
        write_table({{.id = 1, .prompt = "A"}, {.id = 2, .occurrences = 2, .prompt = "B"}, {.id = 4, .prompt = "D"}},
                    dict);
        open_table();
        load_dict();
        // Each list is merged separately after load_dict has generated them all; list 0 is
        // selected again at the end for the tests.
        for (int n : {lst_no::main_table, lst_no::menu_items, lst_no::conditions, lst_no::extras}) load_items(n);
        sel_lst(0);
    }
};

TEST_F(SaveAndMerge, EveryListIsWrittenInOrderAfterTheHeader)
{
    save_first();
    EXPECT_EQ(cur_lst, 0);
    const bytes file = read(dir_.path / "reports" / "sales.rpt");
    auto i16 = [&](std::size_t at) { return static_cast<std::int16_t>(file[at] | file[at + 1] << 8); };
    // List 0: four elements from record 1; then 15 (3), 16 (5), 17 (7); 19 empty.
    const std::array<std::pair<int, int>, 20> where{{{1, 4},  {5, 0},  {5, 0},  {5, 0},  {5, 0},  {5, 0},  {5, 0},
                                                     {5, 0},  {5, 0},  {5, 0},  {5, 0},  {5, 0},  {5, 0},  {5, 0},
                                                     {5, 0},  {5, 3},  {8, 5},  {13, 7}, {20, 0}, {20, 0}}};
    // The words at 44 hold each list's first record and those at 4 its count. An empty list stores
    // the next free record: lists 1 to 14 all say 5, where list 15 then begins.
    for (int n = 0; n < 20; ++n) {
        EXPECT_EQ(i16(44 + 2 * n), where[n].first) << n;
        EXPECT_EQ(i16(4 + 2 * n), where[n].second) << n;
    }
    // One header record and 4 + 3 + 5 + 7 = 19 list records.
    ASSERT_EQ(file.size(), 20u * 480u);
    // The third element as stored: its work bits and first two work bytes cleared.
    elemrec expect = item(0, 2);
    // The save clears these in the live record too, not just in the file, so the record can be
    // encoded again and compared byte for byte.
    EXPECT_EQ(expect.work_bits, 0);
    EXPECT_EQ(expect.place.work, (std::array<std::uint8_t, 4>{0, 0, 9, 9}));
    std::array<std::uint8_t, elemrec_size> want{};
    encode(expect, want);
    EXPECT_TRUE(std::equal(want.begin(), want.end(), file.begin() + 3 * 480));
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(&file[3 * 480 + 56])), "second B");
    // The menu items start at record 13 with "Align".
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(&file[13 * 480 + 11])), "Align");
}

TEST_F(SaveAndMerge, TheHeaderTakesTheCanvasAndAreaSizes)
{
    save_first();
    cnv.rows = 70;
    cnv.width = 132;
    // Ties the area records to the header; the second save then writes their lengths over those of
    // the first.
    areas.hdr = &def_hdr;
    areas.rec[area::page_header].length = 5;
    areas.rec[area::page_footer].length = 3;
    areas.rec[area::group_header].length = 2;
    areas.rec[area::group_footer].length = 1;
    save_items();
    // The areas are global and point at the header, so they are emptied before another test can
    // use them.
    areas = area_state{};
    const bytes file = read(dir_.path / "reports" / "sales.rpt");
    auto i16 = [&](std::size_t at) { return static_cast<std::int16_t>(file[at] | file[at + 1] << 8); };
    EXPECT_EQ(i16(302), 70);
    EXPECT_EQ(i16(304), 132);
    EXPECT_EQ(i16(294), 5);
    EXPECT_EQ(i16(296), 3);
    EXPECT_EQ(i16(298), 2);
    EXPECT_EQ(i16(300), 1);
}

TEST_F(SaveAndMerge, StoredRecordsLandOnTheirElementsAndOccurrences)
{
    save_first();
    reopen();
    // GAMMA was stored but has no row in the new table, so its record is dropped; DELTA has a row
    // but no record and keeps what was generated.
    EXPECT_EQ(names(0), (std::vector<std::string>{"ALPHA", "BETA", "BETA", "DELTA"}));
    const auto list = items(0);
    EXPECT_EQ(list[0].pflags, PF_USED);        // type E keeps only its Used bit
    EXPECT_EQ(list[1].pflags, PF_USED);        // no Increment on an element without a key
    EXPECT_EQ(text(list[1].prompt), "first B");
    EXPECT_EQ(list[1].occurrence, 1);
    // Both BETA records have the same element id, so it is the occurrence that keeps their prompts
    // apart.
    EXPECT_EQ(text(list[2].prompt), "second B");
    EXPECT_EQ(list[2].occurrence, 2);
    EXPECT_EQ(text(list[3].prompt), "D");      // a new element of the table: its defaults
    EXPECT_EQ(text(list[3].mask), "xxxx");
    EXPECT_EQ(list[3].work_bits, 0);
    // The merged mark is set on the three items that found a stored record; DELTA above has no
    // bits.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(list[i].work_bits, work_merged) << i;
}

TEST_F(SaveAndMerge, StoredMenuItemsAreReadInStoredOrderOnePerLetter)
{
    save_first();
    menu_letters = "PX";   // the letters changed since the save
    reopen();
    // Two letters allow two items, and these are the first two stored. The letters themselves
    // would have given Print and eXit.
    EXPECT_EQ(names(lst_no::menu_items), (std::vector<std::string>{"Align", "Print"}));
    EXPECT_EQ(names(lst_no::extras), (std::vector<std::string>{"Date", "Time", "Page"}));
    EXPECT_EQ(names(lst_no::conditions).size(), 5u);
}

TEST_F(SaveAndMerge, AnXrefLinkIsFollowedOnceAndOnlyToAnXrefList)
{
    // Static, so that the loader can use it without a capture; it is cleared because it outlives
    // the test.
    static std::vector<int> followed;
    followed.clear();
    set_xref_loader([](const elemrec &e, int handle) {
        EXPECT_GE(handle, 0);
        followed.push_back(e.xref_list);
    });
    write_table({{.id = 1, .prompt = "A"}, {.id = 3, .prompt = "C"}}, dict);
    open_table();
    load_dict();
    item(0, 0).xref_list = 3;
    set_text(item(0, 0).xref_table, "cust");
    item(0, 1).xref_list = 99;   // no such list: never followed
    set_text(item(0, 1).xref_table, "cust");
    save_items();
    // The steps of reopen without a new table, and with only list 0 merged, so both links are met
    // once.
    std::array<std::uint8_t, defhdr_size> b{};
    get_rec(def_fd, 0, b.data());
    reset_lists();
    init_lists();
    for (int d = 0; d < DB_FILES; ++d)
        if (db_files[d].in_use) db_close(d);
    decode(b, def_hdr);
    hdr_mode = 1;
    open_table();
    load_dict();
    load_items(0);
    set_xref_loader(nullptr);
    EXPECT_EQ(followed, std::vector<int>{3});
    // Following the link must not leave another list current.
    EXPECT_EQ(cur_lst, 0);
    EXPECT_EQ(items(0)[0].work_bits, work_merged | work_linked);
}

TEST_F(SaveAndMerge, OrderCompareSortsByTheOrderWord)
{
    elemrec a{}, b{};
    a.order = 20000;
    b.order = 19999;
    // Not zero means that the first record belongs after the second. Equal orders give 0, so
    // neither has to move.
    EXPECT_NE(order_cmp(&a, &b), 0);
    EXPECT_EQ(order_cmp(&b, &a), 0);
    EXPECT_EQ(order_cmp(&a, &a), 0);
}

}
