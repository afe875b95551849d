// The step where chain's program becomes the next one, or tells the user why not.
#include "runtime/chain/replace_process.h"
#include "tests/runtime/chain/standin.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace fs = std::filesystem;
using standin::received;
using strings = std::vector<std::string>;

namespace {

class ReplaceProcess : public testing::Test {
protected:
    void SetUp() override
    {
        vars_.path_first(dir_.path);
        keys_ = dir_.path / "keys";
        std::ofstream(keys_) << "\n";
    }
    // The test's own stdin may be a terminal: the child reads Return from a file.
    void give_return() const
    {
        // Status 9 differs from the status 1 these tests expect, so a failed reopen cannot pass as
        // a missing program.
        if (!std::freopen(keys_.c_str(), "r", stdin)) std::exit(9);
    }
    standin::temp_dir dir_;
    standin::env_guard vars_;
    fs::path keys_;
};

}

TEST_F(ReplaceProcess, KeyMacrosArriveIntact)
{
    standin::write_program(dir_.path, "tavik", 0);
    const strings macros[] = {{"$G{DOWN}{DOWN}$"}, {"$G{DOWN}{DOWN}{DOWN}$"}, {"$G$"}, {"main", "$C$"}, {}};
    for (const strings &args : macros) {
        // Entry 0 is the program name, which the script does not record, so only args is compared.
        strings argv = {"tavik"};
        argv.insert(argv.end(), args.begin(), args.end());
        EXPECT_EXIT(runner::replace_process(argv), testing::ExitedWithCode(0), "");
        EXPECT_EQ(received(dir_.path, "tavik"), args);
    }
}

TEST_F(ReplaceProcess, ExitStatusIsTheNextPrograms)
{
    standin::write_program(dir_.path, "trel", 3);
    EXPECT_EXIT(runner::replace_process({"trel", "1", "sales"}), testing::ExitedWithCode(3), "");
    EXPECT_EQ(received(dir_.path, "trel"), (strings{"1", "sales"}));
}

TEST_F(ReplaceProcess, MissingProgramPrintsTwoLinesAndEndsWithStatus1)
{
    EXPECT_EXIT(
        {
            give_return();
            runner::replace_process({"dovrin"});
        },
        testing::ExitedWithCode(1), "^\nError EXECing dovrin\n\nPress Return $");
}

TEST_F(ReplaceProcess, ProgramThatIsNotExecutable)
{
    // The file is created without execute permission: it is on PATH but cannot be run, and ends
    // like a missing program.
    std::ofstream(dir_.path / "tavik") << "not a program\n";
    EXPECT_EXIT(
        {
            give_return();
            runner::replace_process({"tavik", "$G$"});
        },
        testing::ExitedWithCode(1), "^\nError EXECing tavik\n\nPress Return $");
}
