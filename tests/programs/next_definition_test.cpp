// A second definition in the same run of the report designer, after the
// painter has laid out the first: its own area sizes are saved, and its
// elements are arranged as the first one's were.
#include "tests/programs/sample_workspace.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using sample::i16;

// Page header, page footer, group header and group footer lines, and the
// elements' placements.
constexpr std::size_t areas_at = 294, place_at = 168;
using area_lines = std::array<int, 4>;
constexpr area_lines bbb_areas = {8, 3, 2, 1};

// CUSTNO selected in Maintenance, then the painter over the report areas and
// back to the bar.
const std::string select_and_design = "<Enter> <Esc>dr<Esc><Esc>";

class NextDefinition : public testing::Test {
protected:
    sample::workspace ws;

    // Reports aaa and bbb as File New saves them; bbb's areas then given
    // other sizes than a new report's.
    void SetUp() override
    {
        const auto r = ws.run("naaa<Enter>y<Enter><Esc>fs" "fnbbb<Enter>y<Enter><Esc>fs");
        ASSERT_EQ(r.status, 99) << r.stderr_text;
        std::string b = ws.bytes("bbb.rpt");
        ASSERT_GE(b.size(), sample::rec);
        for (std::size_t k = 0; k < bbb_areas.size(); ++k) sample::put_i16(b, areas_at + 2 * k, bbb_areas[k]);
        ws.write("bbb.rpt", b);
    }
    area_lines areas_of(const std::string &file)
    {
        const std::string b = ws.bytes(file);
        area_lines a{};
        for (std::size_t k = 0; k < a.size(); ++k) a[k] = b.size() >= sample::rec ? i16(b, areas_at + 2 * k) : -1;
        return a;
    }
    // Prompt row and column of a main-table element as saved.
    std::pair<int, int> prompt_of(const std::string &file, const std::string &name)
    {
        const std::string b = ws.bytes(file);
        const std::size_t at = sample::element_at(b, 0, name);
        if (at == std::string::npos) return {-1, -1};
        return {static_cast<unsigned char>(b.at(at + place_at + 1)), static_cast<unsigned char>(b.at(at + place_at + 2))};
    }
};

// aaa designed, then bbb opened (aaa's changes not saved) and saved.
TEST_F(NextDefinition, OpenedAfterDesignItSavesItsOwnAreaSizes)
{
    const auto r = ws.run("o<Enter>" + select_and_design + "fon<Down><Enter>fs");
    ASSERT_EQ(r.status, 99) << r.stderr_text;
    EXPECT_EQ(areas_of("bbb.rpt"), bbb_areas);
}

// bbb designed, then File New of ccc: saved with a new report's sizes.
TEST_F(NextDefinition, ANewOneAfterDesignSavesANewReportsAreaSizes)
{
    const area_lines fresh = areas_of("aaa.rpt");
    ASSERT_NE(fresh, bbb_areas);
    const auto r = ws.run("o<Down><Enter>" + select_and_design + "fnnccc<Enter>y<Enter><Esc>fs");
    ASSERT_EQ(r.status, 99) << r.stderr_text;
    EXPECT_EQ(areas_of("ccc.rpt"), fresh);
}

// Two elements selected in each, both waiting at the first row: the painter
// stacks them down the data area in the second definition too.
TEST_F(NextDefinition, TheSecondOneDesignedIsArrangedToo)
{
    const std::string two_designed = "<Enter> <Down> <Esc>dr<Esc><Esc>fs";
    const auto r = ws.run("o<Enter>" + two_designed + "fo<Down><Enter>" + two_designed);
    ASSERT_EQ(r.status, 99) << r.stderr_text;
    for (const char *file : {"aaa.rpt", "bbb.rpt"}) {
        EXPECT_EQ(prompt_of(file, "CUSTNO"), std::make_pair(1, 1)) << file;
        EXPECT_EQ(prompt_of(file, "NAME"), std::make_pair(2, 1)) << file;
    }
}

}
