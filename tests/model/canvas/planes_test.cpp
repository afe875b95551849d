// The plane pairs: one block each, the order in which memory is spent on
// them, and a new size that never costs the layout it replaces.
#include "tests/model/canvas/canvas_fixture.h"

#include <cstring>

using namespace canvas_test;

namespace {

// The characters and attributes of 66 by 132 cells, 8712 bytes each, and one byte more. The
// budgets below are counted in this unit.
constexpr long pair = 2 * 66 * 132 + 1;   // 17425 bytes
// What mem_avail holds back: a request passes only if this many bytes would still be left after
// it.
constexpr long reserve = 2000;

using Planes = CanvasTest;

// One memory budget and what alloc_canvas must make of it. The last four flags say which pairs
// exist afterwards; undo stands for the undo and swap pairs together.
struct budget_case {
    const char *what;
    long memory;
    bool pages_only, spare;
    int result;
    bool page, spare_made, undo, save;
};

}

TEST_F(Planes, MemoryGoesToThePagePairFirstThenSpareThenUndoAndSwapThenSave)
{
    // Rows ending in reserve - 1 are one byte short of the next step. With 2 * pair + reserve - 1
    // the page pair alone would fit, yet the result is 0 and no page pair may remain, because a
    // wanted spare is required. At 4 * pair + reserve - 1 a third pair would fit, but undo and
    // swap come both or not at all.
    const budget_case cases[] = {
        {"short of the page pair", pair + reserve - 1, false, true, 0, false, false, false, false},
        {"page pair but no spare", 2 * pair + reserve - 1, false, true, 0, false, false, false, false},
        {"page and spare, no copies", 4 * pair + reserve - 1, false, true, 1, true, true, false, false},
        {"undo and swap, no save", 5 * pair + reserve - 1, false, true, 1, true, true, true, false},
        {"every pair", 5 * pair + reserve, false, true, 1, true, true, true, true},
        {"without the spare", 4 * pair + reserve, false, false, 1, true, false, true, true},
        {"pages only", pair + reserve, true, true, 1, true, false, false, false},
    };
    for (const auto &c : cases) {
        reset_canvas();
        // The budget has to be in place before alloc_canvas, which is measured against it.
        platform::set_memory_left(c.memory);
        cnv.pages_only = c.pages_only;
        cnv.spare_pair = c.spare;
        EXPECT_EQ(alloc_canvas(), c.result) << c.what;
        EXPECT_EQ(cnv.chars != nullptr, c.page) << c.what;
        EXPECT_EQ(cnv.spare_chars != nullptr, c.spare_made) << c.what;
        EXPECT_EQ(cnv.undo_chars != nullptr && cnv.swap_chars != nullptr, c.undo) << c.what;
        // Needed beside the check above: when no undo is expected, that one would also pass with
        // just one of the two pointers set.
        EXPECT_EQ(cnv.undo_chars == nullptr && cnv.swap_chars == nullptr, !c.undo) << c.what;
        EXPECT_EQ(cnv.undo_pair, c.undo ? 1 : 0) << c.what;
        EXPECT_EQ(cnv.save_chars != nullptr, c.save) << c.what;
        EXPECT_EQ(cnv.save_pair, c.save ? 1 : 0) << c.what;
    }
}

TEST_F(Planes, EachPairIsOneBlockWithTheAttributesRightAfterTheCharacters)
{
    make_canvas(66, 132);
    EXPECT_EQ(cnv.plane_size, 8712);
    EXPECT_EQ(page_buf, cnv.chars);
    const std::pair<std::uint8_t *, std::uint8_t *> pairs[] = {
        {cnv.chars, cnv.attrs}, {cnv.spare_chars, cnv.spare_attrs}, {cnv.undo_chars, cnv.undo_attrs},
        {cnv.swap_chars, cnv.swap_attrs}, {cnv.save_chars, cnv.save_attrs}};
    for (auto [chars, attrs] : pairs) {
        // Stops the test here, since the memset below would write through a null pointer.
        ASSERT_NE(chars, nullptr);
        EXPECT_EQ(attrs, chars + 8712);
        std::memset(chars, 'x', 2 * 8712 + 1);   // the whole block is there to be written
    }
}

TEST_F(Planes, MemAvailKeepsTwoThousandBytesAndCountsThePairsHeld)
{
    // 10000 less the reserve of 2000 leaves 8000, so 8000 is the largest request that passes.
    platform::set_memory_left(10000);
    EXPECT_TRUE(mem_avail(8000));
    EXPECT_FALSE(mem_avail(8001));
    platform::set_memory_left(100000);
    // Limits the canvas to one pair, so exactly 17425 bytes count as held and the limit becomes
    // 100000 - 17425 - 2000 = 80575.
    cnv.pages_only = 1;
    make_canvas(66, 132);
    EXPECT_TRUE(mem_avail(100000 - pair - reserve));
    EXPECT_FALSE(mem_avail(100000 - pair - reserve + 1));
    // The remainder is now below zero. Even a request for nothing must fail, which a difference
    // wrapped round to a large unsigned number would break.
    platform::set_memory_left(pair - 1);   // less than the canvas holds
    EXPECT_FALSE(mem_avail(0));
}

TEST_F(Planes, ANewSizeThatDoesNotFitLeavesTheLayoutAsItWas)
{
    make_canvas(66, 132);
    std::memset(cnv.chars, 'A', 8712);
    std::memset(cnv.attrs, 3, 8712);
    // Kept to show that the same blocks stay in use, not equal copies of them.
    std::uint8_t *const chars = cnv.chars, *const undo = cnv.undo_chars;
    cnv.first_load = 1;
    // A new pair takes 44001 bytes. Page and spare would have to fit beside the five old pairs,
    // and this budget is one byte too small for that.
    platform::set_memory_left(5 * pair + 2 * (2 * 100 * 220 + 1) + reserve - 1);   // no room beside the old pairs

    // Rows and width carry the request into new_canvas, so a refusal has to put the old values
    // back as well as keep the pairs.
    cnv.rows = 100;
    cnv.width = 220;
    EXPECT_EQ(new_canvas(), 0);
    EXPECT_EQ(cnv.chars, chars);
    EXPECT_EQ(cnv.undo_chars, undo);
    EXPECT_EQ(cnv.rows, 66);
    EXPECT_EQ(cnv.width, 132);
    EXPECT_EQ(cnv.plane_size, 8712);
    EXPECT_EQ(cnv.first_load, 1);
    EXPECT_EQ(plane_text(cnv.chars, 8712), std::string(8712, 'A'));
    EXPECT_EQ(plane_text(cnv.attrs, 8712), std::string(8712, '\3'));
}

TEST_F(Planes, ANewSizeGetsItsCopiesOnceTheOldPairsAreGone)
{
    make_canvas(66, 132);
    cnv.first_load = 1;
    // The budget below is 222005. Beside the old 87125 bytes and the reserve it leaves 132880:
    // enough for two new pairs (88002), not for four (176004). With the old pairs gone, 220005 is
    // exactly five.
    const long big = 2 * 100 * 220 + 1;
    // Page and spare of the new size fit beside the five old pairs; the copies
    // only fit once those are freed.
    platform::set_memory_left(5 * big + reserve);
    cnv.rows = 100;
    cnv.width = 220;
    ASSERT_EQ(new_canvas(), 1);
    EXPECT_EQ(cnv.plane_size, 22000);
    EXPECT_EQ(cnv.undo_pair, 1);
    EXPECT_EQ(cnv.save_pair, 1);
    EXPECT_EQ(cnv.attrs, cnv.chars + 22000);
    EXPECT_EQ(cnv.first_load, 0);   // the new copies are primed by the next load
}

TEST_F(Planes, ASizeBeyondAPlaneIsRefused)
{
    make_canvas(66, 132);
    // 300 by 300 asks for 90000 cells; the refusal must restore the rows and leave the plane size
    // alone.
    cnv.rows = 300;
    cnv.width = 300;
    EXPECT_EQ(new_canvas(), 0);
    EXPECT_EQ(cnv.rows, 66);
    EXPECT_EQ(cnv.plane_size, 8712);
}

TEST_F(Planes, FreeingDropsEveryPairAndItsFlags)
{
    make_canvas(66, 132);
    free_canvas();
    for (std::uint8_t *p : {cnv.chars, cnv.attrs, cnv.spare_chars, cnv.spare_attrs, cnv.undo_chars, cnv.undo_attrs,
                            cnv.swap_chars, cnv.swap_attrs, cnv.save_chars, cnv.save_attrs, page_buf})
        EXPECT_EQ(p, nullptr);
    EXPECT_EQ(cnv.undo_pair, 0);
    EXPECT_EQ(cnv.save_pair, 0);
    // The largest request that can pass when no pair is counted; a single byte still held would
    // make it fail.
    EXPECT_TRUE(mem_avail(platform::memory_left() - reserve));   // nothing held any more
}

TEST_F(Planes, ClearingBlanksRowsTimesWidthFromTheCharactersPointer)
{
    make_canvas(4, 5);
    std::memset(page_buf, 'x', 2 * 20);
    clear_canvas();
    EXPECT_EQ(plane_text(cnv.chars, 20), std::string(20, ' '));
    EXPECT_EQ(plane_text(cnv.attrs, 20), std::string(20, '\1'));

    // Pointed at an area (rows 3 and 4), only the area is cleared, and never past the plane.
    std::memset(page_buf, 'x', 2 * 20);
    // Rows 1 and 2 take 10 cells, so the area starts at offset 10 of each plane; the attributes
    // begin at 20, hence 30.
    cnv.chars = page_buf + 10;
    cnv.attrs = page_buf + 30;
    // Rows times width is still 20 while only 10 cells remain in the plane. Unclipped, the blanks
    // would run on into the first 10 attributes, which the last check expects to be 'x'.
    cnv.rows = 4;
    clear_canvas();
    EXPECT_EQ(plane_text(page_buf, 20), std::string(10, 'x') + std::string(10, ' '));
    EXPECT_EQ(plane_text(page_buf + 20, 20), std::string(10, 'x') + std::string(10, '\1'));
}
