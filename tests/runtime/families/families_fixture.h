// A directory of real files with mixed-case names, holding the families of
// two report definitions and an unrelated file, on a headless screen.
#pragma once
#include "field.h"
#include "tests/runtime/picklist/screens_at_waits.h"
#include "tests/support/temp_dir.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace families_test {

class FamilyTest : public testing_support::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        ichar = 0;
        dir.write("REP1.RPT", "definition of rep1");
        dir.write("Rep1.rxt", "layout of rep1");
        dir.write("rep1.CO", "computes of rep1");
        dir.write("alpha.rpt", "definition of alpha");
        dir.write("REP10.RPT", "not of the family");
        where = dir.path.string();
    }
    void TearDown() override
    {
        find_base(nullptr, nullptr);
        ScreenTest::TearDown();
    }

    // The names in the directory as they stand on disk, sorted.
    std::vector<std::string> on_disk() const
    {
        std::vector<std::string> out;
        for (const auto &e : std::filesystem::directory_iterator(dir.path)) out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }

    temp_dir dir;
    std::string where;
};

using names = std::vector<std::string>;

}
