// Filling the page work file from the layout text file.
#include "tests/designer/layout/layout_fixture.h"

#include <cstring>
#include <filesystem>

using namespace layout_test;

namespace {

// Page k's characters all 'a' + k, attributes all k + 1; the image "IIIII..." in 7.
std::string stock_layout()
{
    // A page is 6 rows by 4 columns, so a plane is 24 bytes and a page 48. Four pages make 192
    // bytes and the image's two planes of 10 bring the whole to 212.
    std::string b;
    for (int k = 0; k < 4; ++k)
        b += std::string(24, static_cast<char>('a' + k)) + std::string(24, static_cast<char>(k + 1));
    return b + std::string(10, 'I') + std::string(10, '\7');
}

// The same 212 bytes as stock_layout(), given as value and count, one run to a plane. The two must
// change together, since the tests expect this one to expand to exactly the other.
std::string stock_packed()
{
    std::vector<std::pair<int, int>> runs;
    for (int k = 0; k < 4; ++k) {
        runs.push_back({'a' + k, 24});
        runs.push_back({k + 1, 24});
    }
    runs.push_back({'I', 10});
    runs.push_back({7, 10});
    return packed(runs);
}

using LoadCanvas = LayoutTest;

}

TEST_F(LoadCanvas, AMissingLayoutGivesFourBlankPagesAndABlankImageAndAnEmptyFile)
{
    // The result must not depend on the compression setting, as there are no bytes whose form
    // could be wrong.
    for (short compress : {0, 1}) {
        // The pass before left an empty stock.rxt behind, so it has to go again for the layout to
        // be really missing.
        std::filesystem::remove(dir.path / "stock.rxt");
        env_compress = compress;
        int result = 0;
        EXPECT_EQ(load(&result), "") << compress;
        EXPECT_EQ(result, 1);
        EXPECT_EQ(work(), blank_report()) << compress;
        EXPECT_TRUE(std::filesystem::exists(dir.path / "stock.rxt"));
        EXPECT_EQ(dir.read("stock.rxt"), "");
        EXPECT_EQ(pair_in_memory(), blank_page(24));   // page 0 loaded
        EXPECT_EQ(quits, 0);
    }
}

// Loading a missing layout creates an empty file, so the next load of that definition meets this
// case and must give blank pages too.
TEST_F(LoadCanvas, AnEmptyLayoutCountsAsMissing)
{
    dir.write("stock.rxt", "");
    EXPECT_EQ(load(), "");
    EXPECT_EQ(work(), blank_report());
}

TEST_F(LoadCanvas, APlainLayoutIsCopiedWithCompressionOffAndAPackedOneExpandedWithItOn)
{
    env_compress = 0;
    dir.write("stock.rxt", stock_layout());
    EXPECT_EQ(load(), "");
    EXPECT_EQ(work(), stock_layout());

    // The second load runs on top of the first, now with the packed form, and must end in the same
    // work file.
    env_compress = 1;
    dir.write("stock.rxt", stock_packed());
    EXPECT_EQ(load(), "");
    EXPECT_EQ(work(), stock_layout());
    EXPECT_EQ(quits, 0);
    // Six rows, four columns, then one row each of page header, page footer and group header, and
    // no group footer.
    EXPECT_EQ(ld.laid, (report_areas{6, 4, 1, 1, 1, 0}));
    // The image starts behind four pages of two 24-byte planes: 4 x 2 x 24 = 192.
    EXPECT_EQ(pstore.image_pos, 192);
    EXPECT_EQ(pstore.work_path, dir.path.string() + "\\" + work_file);   // as dir_path gives it
}

// The two directions give different messages. quits is not reset between them, so it goes from 1
// to 2.
TEST_F(LoadCanvas, ALayoutOfTheOtherFormIsRefusedAndTheDesignerLeaves)
{
    env_compress = 0;
    dir.write("stock.rxt", stock_packed());
    int result = 0;
    EXPECT_EQ(load(&result), "File IS Compressed !\n\n");
    EXPECT_EQ(result, -1);
    EXPECT_EQ(quits, 1);
    // A refused load must leave no page file open behind it.
    EXPECT_EQ(cnv.page_fd, -1);

    env_compress = 1;
    dir.write("stock.rxt", stock_layout());
    EXPECT_EQ(load(&result), "File NOT Compressed\nDecompression Failed !\n");
    EXPECT_EQ(result, -1);
    EXPECT_EQ(quits, 2);
}

TEST_F(LoadCanvas, ALayoutShorterThanItsPagesAndImageIsRefusedWithAMessage)
{
    // The full length is 212 bytes. The first case lacks the 20 image bytes, the second stops 6
    // bytes into page 0's attributes, and the third expands to 48.
    struct short_case { short compress; std::string bytes; } cases[] = {
        {0, stock_layout().substr(0, 192)},   // the four pages without the image
        {0, stock_layout().substr(0, 30)},
        {1, packed({{'a', 24}, {1, 24}})},   // page 0 only
    };
    for (const auto &c : cases) {
        // Reset for each case, so that the 1 expected below counts this refusal alone.
        quits = 0;
        env_compress = c.compress;
        dir.write("stock.rxt", c.bytes);
        int result = 0;
        EXPECT_EQ(load(&result), "Text File stock.rxt is Too Short !\n");
        EXPECT_EQ(result, -1);
        EXPECT_EQ(quits, 1);
        EXPECT_EQ(dir.read("stock.rxt"), c.bytes);   // the layout file itself is left alone
    }
}

TEST_F(LoadCanvas, AnEmptyTextFileNameBecomesTheDefinitionName)
{
    hdr.text_file.fill('\0');
    ld.def_name = "parts";
    EXPECT_EQ(load(), "");
    EXPECT_STREQ(hdr.text_file.data(), "parts");
    EXPECT_TRUE(std::filesystem::exists(dir.path / "parts.rxt"));
}

TEST_F(LoadCanvas, AStoredTextFileNameNamesAFileInTheDefinitionDirectoryOnly)
{
    std::filesystem::create_directory(dir.path / "sub");
    // Each stored name ends in "stock" after its last separator, whether backslash, slash or drive
    // path, and only that last part may choose the file.
    for (const char *stored : {"..\\stock", "../stock", "sub/stock", "C:\\X\\stock"}) {
        // copy_n brings no terminating zero, so the array is cleared first to end the name and to
        // drop the one before.
        hdr.text_file.fill('\0');
        std::copy_n(stored, std::strlen(stored), hdr.text_file.begin());
        dir.write("stock.rxt", stock_packed());
        EXPECT_EQ(load(), "") << stored;
        EXPECT_EQ(work(), stock_layout()) << stored;
    }
    // Loading a missing layout creates it, so a path that had been followed would have left a
    // stock.rxt in one of these places.
    EXPECT_FALSE(std::filesystem::exists(dir.path.parent_path() / "stock.rxt"));
    EXPECT_FALSE(std::filesystem::exists(dir.path / "sub" / "stock.rxt"));

    hdr.text_file.fill('\0');
    std::copy_n("..", 2, hdr.text_file.begin());   // no name at all: the definition's
    EXPECT_EQ(load(), "");
    EXPECT_STREQ(hdr.text_file.data(), "stock");
}

TEST_F(LoadCanvas, AFileUnderTheWorkNameThatThisRunDidNotMakeIsLeftAlone)
{
    // The name is taken before the load begins, so the load must fail with -1 rather than
    // overwrite the file.
    dir.write(work_file, "another designer's pages");
    dir.write("stock.rxt", stock_packed());
    int result = 0;
    load(&result);
    EXPECT_EQ(result, -1);
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(work(), "another designer's pages");
}

TEST_F(LoadCanvas, LoadingAgainRemakesTheWorkFileAndTheCopiesComeFromTheNewLayout)
{
    dir.write("stock.rxt", stock_packed());
    load();
    // load_page() works on the page chosen here and fills the saved copy that is compared next.
    cnv.page = 0;
    load_page();
    const std::string page0 = std::string(24, 'a') + std::string(24, '\1');
    // The 48 bytes from save_chars run through the character plane into the attribute plane, so
    // the two must lie one after the other in memory.
    EXPECT_EQ(std::string(reinterpret_cast<char *>(cnv.save_chars), 48), page0);

    // An empty layout makes every page blank, so any 'a' still found in the work file or the
    // copies would come from the first load.
    dir.write("stock.rxt", "");
    EXPECT_EQ(load(), "");
    EXPECT_EQ(work(), blank_report());   // nothing of the longer first load is left
    EXPECT_EQ(std::string(reinterpret_cast<char *>(cnv.save_chars), 48), blank_page(24));
    EXPECT_EQ(std::string(reinterpret_cast<char *>(cnv.undo_chars), 48), blank_page(24));
    EXPECT_EQ(quits, 0);
}

TEST_F(LoadCanvas, AScreenLayoutHasOneBlankPageForEachScreenAndNoImage)
{
    ld.kind = &screen_kind;
    hdr.pages = 2;
    // Two rows by five columns make planes of 10 bytes, so two screens take 40 bytes with no image
    // after them.
    make_canvas(2, 5);
    int result = 0;
    EXPECT_EQ(load(&result), "");
    EXPECT_EQ(result, 2);
    EXPECT_EQ(work(), blank_page(10) + blank_page(10));
    EXPECT_TRUE(std::filesystem::exists(dir.path / "stock.sxt"));

    // A screen layout is as long as its screens.
    env_compress = 0;
    // One whole screen of 20 bytes and 5 more make 25 of the 40 needed.
    dir.write("stock.sxt", blank_page(10) + std::string(5, 'x'));
    EXPECT_EQ(load(&result), "Text File stock.sxt is Too Short !\n");
}
