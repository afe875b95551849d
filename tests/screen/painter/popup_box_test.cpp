// The geometry of the popup and memo boxes and the values of a pick list.
#include "screen/painter/tail_texts.h"
#include "screen/painter/popup_box.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace {

// An element whose record holds `values` at the pick list's bytes.
elemrec with_values(const std::string &values)
{
    std::array<std::uint8_t, elemrec_size> b{};
    for (std::size_t i = 0; i < values.size() && i < 80; ++i) b[274 + i] = static_cast<std::uint8_t>(values[i]);
    elemrec e{};
    decode(std::span<const std::uint8_t, elemrec_size>(b), e);
    return e;
}

TEST(PickValues, TheTextSplitsAtCommasAndKeepsTwentyValues)
{
    EXPECT_EQ(pick_values(with_values("Y,N")), (std::vector<std::string>{"Y", "N"}));
    EXPECT_EQ(pick_values(with_values("one,,three")), (std::vector<std::string>{"one", "", "three"}));
    std::string many;
    for (int i = 0; i < 30; ++i) many += (i ? "," : "") + std::to_string(i % 10);
    const std::vector<std::string> kept = pick_values(with_values(many));
    ASSERT_EQ(kept.size(), 20u);
    EXPECT_EQ(kept.back(), "9");
    // Bytes past the text's end never join it.
    EXPECT_EQ(pick_text(with_values(std::string(80, 'x'))), std::string(80, 'x'));
}

TEST(PickBox, ItsSizeFollowsTheValuesWithinTheScreen)
{
    struct box_case {
        popup_geom stored;
        int values, longest;
        popup_geom want;
    };
    const box_case cases[] = {
        {{1, 1, 3, 3, 5}, 2, 1, {1, 1, 3, 4, 5}},          // "Y,N"
        {{22, 5, 3, 3, 4}, 3, 5, {1, 5, 7, 5, 4}},         // past the 23rd row: back to row 1
        {{19, 5, 3, 3, 4}, 3, 5, {19, 5, 7, 5, 4}},        // ends on row 23: stays
        {{1, 76, 3, 3, 4}, 3, 5, {1, 1, 7, 5, 4}},         // past column 80: back to column 1
        {{1, 1, 3, 3, 5}, 25, 1, {1, 1, 3, 22, 5}},         // at most 20 values shown
        {{2, 2, 3, 3, 5}, 1, 90, {2, 1, 80, 3, 5}},        // never wider than the screen
    };
    for (const auto &c : cases) {
        const popup_geom g = pick_box(c.stored, c.values, c.longest, 23, 80);
        EXPECT_EQ(g.row, c.want.row) << c.values << " " << c.stored.row;
        EXPECT_EQ(g.col, c.want.col) << c.values << " " << c.stored.col;
        EXPECT_EQ(g.width, c.want.width) << c.values;
        EXPECT_EQ(g.height, c.want.height) << c.values;
        EXPECT_EQ(g.attr, c.want.attr) << c.values;
    }
}

TEST(MemoBox, HoldsLessThan1024CellsInsideItsFrame)
{
    EXPECT_TRUE(memo_size_ok(33, 33));
    EXPECT_FALSE(memo_size_ok(34, 34));
    EXPECT_TRUE(memo_size_ok(3, 3));
}

TEST(MemoBox, NothingStoredGivesTheDefaults)
{
    elemrec e{};
    const popup_geom fresh = stored_box(e);
    EXPECT_EQ(fresh.row, 1);
    EXPECT_EQ(fresh.col, 1);
    EXPECT_EQ(fresh.width, 3);
    EXPECT_EQ(fresh.height, 3);
    EXPECT_EQ(fresh.attr, 5);
    e.popup_row = 4;
    e.popup_col = 7;
    e.popup_width = 10;
    e.popup_height = 6;
    e.popup_attr = 2;
    const popup_geom kept = stored_box(e);
    EXPECT_EQ(kept.row, 4);
    EXPECT_EQ(kept.col, 7);
    EXPECT_EQ(kept.width, 10);
    EXPECT_EQ(kept.height, 6);
    EXPECT_EQ(kept.attr, 2);
}

}
