// The File commands on definitions, driven on the headless screen with the
// files on disk checked afterwards.
#include "tests/designer/definition/definition_fixture.h"
#include "designer/leaving/leaving.h"
#include "runtime/platform/write_fault.h"

namespace {

using namespace designer;
using namespace definition_test;
using testing_support::screens_at_waits;
using testing_support::type;

using FileCommands = DefinitionTest;

bool any_shows(const screens_at_waits &run, const std::string &text)
{
    for (const auto &s : run.screens)
        if (s.shows(text)) return true;
    return false;
}

TEST_F(FileCommands, SaveWithoutADefinitionSaysSoAndWritesNothing)
{
    for (command c : {cmd_save, cmd_save_as}) {
        screens_at_waits run({"", "<Enter>"});
        c();
        ASSERT_FALSE(run.screens.empty());
        EXPECT_TRUE(run.screens[0].shows("No Current Program Definition"));
    }
    EXPECT_EQ(on_disk(), names{});
}

// Records 1 onward hold list 0's items and then list 17's; the header after
// them says where each list starts and how many it has.
TEST_F(FileCommands, SaveWritesTheListsInOrderAndThenTheHeader)
{
    load_stock({"QTY", "PRICE"});
    def_flags = static_cast<std::int16_t>(def_flags | def_modified);
    cmd_save();
    EXPECT_EQ(def_flags & def_modified, 0);

    const std::string f = dir.read("stock.rpt");
    ASSERT_EQ(f.size(), 4u * 480);
    EXPECT_EQ(i16_at(f, 0), 20);
    EXPECT_EQ(i16_at(f, 4 + 0), 2);           // list 0: two records
    EXPECT_EQ(i16_at(f, 44 + 0), 1);          // from record 1
    EXPECT_EQ(i16_at(f, 4 + 2 * 17), 1);      // list 17: one
    EXPECT_EQ(i16_at(f, 44 + 2 * 17), 3);
    EXPECT_EQ(i16_at(f, 4 + 2 * 19), 0);
    EXPECT_EQ(i16_at(f, 44 + 2 * 19), 4);     // an empty list starts where the next would
    EXPECT_EQ(f.substr(480 + 11, 4), std::string("QTY\0", 4));
    EXPECT_EQ(f.substr(960 + 11, 6), std::string("PRICE\0", 6));
    EXPECT_EQ(f.substr(1440 + 11, 6), std::string("Print\0", 6));
    EXPECT_EQ(i16_at(f, 480 + 50), 0);        // work bits are not stored
    // The layout text file was written from the page work file.
    EXPECT_FALSE(dir.read("stock.rxt").empty());
}

// The open definition file is read again later (the x-ref lists, the
// generators): after a save it is the new file, not the one renamed over.
TEST_F(FileCommands, AfterASaveTheOpenDefinitionFileIsTheNewOne)
{
    load_stock({"QTY"});
    cmd_save();
    add_items(0, {"PRICE"});
    cmd_save();
    ASSERT_GE(def_fd, 0);
    EXPECT_EQ(sizef(def_fd), 4 * 480);
    EXPECT_EQ(dir.read("stock.rpt").size(), 4u * 480);
    EXPECT_EQ(on_disk(), (names{"stock.rpt", "stock.rxt", "stock.co", "101500.tmp"}));
}

// A full disk in the middle of the definition: the message, the old file,
// and the definition as it was in the designer, still to be saved.
TEST_F(FileCommands, ASaveThatCannotWriteTheDefinitionKeepsTheOldFileAndTheDesignersData)
{
    load_stock({"QTY", "PRICE"});
    cmd_save();
    const std::string before = dir.read("stock.rpt");
    const defhdr loaded = def_hdr;
    add_items(0, {"COST"});
    def_flags = static_cast<std::int16_t>(def_flags | def_modified);
    // The layout text file is one write; the third is the definition's second record.
    platform::arm_write_fault(3, platform::write_fault::short_write);
    screens_at_waits run({"", "<Enter>"});
    cmd_save();
    platform::arm_write_fault(0, platform::write_fault::none);
    EXPECT_TRUE(any_shows(run, "File stock.rpt NOT Saved !"));
    EXPECT_EQ(dir.read("stock.rpt"), before);
    EXPECT_NE(def_flags & def_modified, 0);
    EXPECT_EQ(def_hdr.first, loaded.first);
    EXPECT_EQ(def_hdr.count, loaded.count);
    EXPECT_EQ(sizef(def_fd), 4 * 480);   // still the old file
    EXPECT_EQ(on_disk(), (names{"stock.rpt", "stock.rxt", "stock.co", "101500.tmp"}));

    // Nothing was lost: the next save writes it all.
    cmd_save();
    EXPECT_EQ(def_flags & def_modified, 0);
    EXPECT_EQ(dir.read("stock.rpt").size(), 5u * 480);
}

// eXit answered Yes to the save question: a save that fails keeps the
// designer and the definition, instead of leaving without them.
TEST_F(FileCommands, AFailedSaveOnLeavingStaysInTheDesigner)
{
    load_stock({"QTY"});
    def_flags = static_cast<std::int16_t>(def_flags | def_modified | def_exit_requested);
    platform::arm_write_fault(1, platform::write_fault::short_write);
    screens_at_waits run({"", "y", "<Enter>"});
    EXPECT_EQ(ask_save(), -1);
    platform::arm_write_fault(0, platform::write_fault::none);
    EXPECT_TRUE(any_shows(run, "Text File stock.rxt NOT Saved !"));
    EXPECT_EQ(def_flags & def_exit_requested, 0);
    EXPECT_NE(def_flags & def_modified, 0);
    EXPECT_NE(lst_tab[0].head, nullptr);
}

// A new definition, saved, then changed and left without saving: the files
// saved stay.
TEST_F(FileCommands, ChangesDroppedAfterTheFirstSaveKeepTheSavedDefinition)
{
    load_stock({"QTY"});
    def_flags = static_cast<std::int16_t>(def_flags | def_new | def_modified);
    cmd_save();
    EXPECT_EQ(def_flags & (def_new | def_modified), 0);
    def_flags = static_cast<std::int16_t>(def_flags | def_modified);
    screens_at_waits run({"", "n"});
    ask_save();
    EXPECT_EQ(on_disk(), (names{"stock.rpt", "stock.rxt", "stock.co", "101500.tmp"}));
}

TEST_F(FileCommands, SaveAsWritesTheDefinitionUnderTheNewNameAndLeavesTheOldLayout)
{
    load_stock({"QTY"});
    cmd_save();
    const std::string old_layout = dir.read("stock.rxt");
    const std::string old_def = dir.read("stock.rpt");
    screens_at_waits run({"", "sales<Enter>", "y"});
    cmd_save_as();
    ASSERT_GE(run.screens.size(), 2u);
    // The window at row 5, column 5, 30 wide; the name field at its column 20.
    EXPECT_EQ(run.screens[0].text(6, 5, 30), "│ Report Name .. : stock     │");
    EXPECT_EQ(run.screens[0].attr(6, 24), 0x30);
    EXPECT_TRUE(run.screens[1].shows("Report Program sales not found"));

    EXPECT_EQ(def_name(), "sales");
    EXPECT_STREQ(def_hdr.text_file.data(), "sales");
    EXPECT_GE(def_fd, 0);
    const std::string f = dir.read("sales.rpt");
    ASSERT_EQ(f.size(), 3u * 480);
    EXPECT_EQ(f.substr(226, 6), std::string("sales\0", 6));
    EXPECT_EQ(f.substr(480, 480), old_def.substr(480, 480));
    EXPECT_EQ(dir.read("sales.rxt"), old_layout);    // the layout went with it
    EXPECT_EQ(dir.read("stock.rxt"), old_layout);
    EXPECT_EQ(dir.read("stock.rpt"), old_def);
}

TEST_F(FileCommands, SaveAsRefusesTheNameOfAnExistingDefinitionOfAnyKind)
{
    load_stock({"QTY"});
    dir.write("menu1.mnu", "m");
    screens_at_waits run({"", "menu1<Enter>", "<Enter>", "<Esc>"});
    cmd_save_as();
    EXPECT_TRUE(any_shows(run, "of This Name Already Exists"));
    EXPECT_EQ(def_name(), "stock");       // Esc brings the old name back
    EXPECT_GE(def_fd, 0);                 // and its file is open again
    // Reopened, the definition has its computes file again.
    EXPECT_EQ(on_disk(), (names{"stock.rpt", "stock.rxt", "stock.co", "101500.tmp", "menu1.mnu"}));
}

TEST_F(FileCommands, CopyCopiesTheWholeFamilyAndKeepsTheDefinitionLoaded)
{
    load_stock({"QTY"});
    cmd_save();
    EXPECT_EQ(dir.read("stock.co"), std::string("\x01\x00", 2) + std::string(192, '\0'));   // saved with the rest
    screens_at_waits run({"", "<Enter>", "copy1<Enter>"});
    cmd_copy();
    EXPECT_EQ(on_disk(), (names{"stock.rpt", "stock.rxt", "stock.co", "101500.tmp", "copy1.rpt", "copy1.rxt",
                                "copy1.co"}));
    EXPECT_EQ(dir.read("copy1.rpt"), dir.read("stock.rpt"));
    EXPECT_GE(def_fd, 0);
    EXPECT_NE(lst_tab[0].head, nullptr);
}

TEST_F(FileCommands, RenameReleasesTheDefinitionAndRenamesTheFamily)
{
    load_stock({"QTY"});
    cmd_save();
    screens_at_waits run({"", "<Enter>sales<Enter>"});
    cmd_rename();
    // The page work file goes with the definition it held.
    EXPECT_EQ(on_disk(), (names{"sales.rpt", "sales.rxt", "sales.co"}));
    EXPECT_EQ(def_flags & def_loaded, 0);
    EXPECT_EQ(lst_tab[0].head, nullptr);
    EXPECT_EQ(def_fd, -1);
}

TEST_F(FileCommands, DeleteReleasesTheDefinitionAndDeletesTheMarkedFamilies)
{
    load_stock({"QTY"});
    cmd_save();
    dir.write("other.rpt", "o");
    screens_at_waits run({"", "<Down><Space>", "<Enter>"});
    cmd_delete();
    EXPECT_EQ(on_disk(), names{"other.rpt"});
    EXPECT_EQ(def_flags & def_loaded, 0);
    EXPECT_EQ(def_fd, -1);
}

}
