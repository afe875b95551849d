// chain: the next program gets exactly the arguments given, the screen stays as
// it was, and every way out ends this program with the status the user expects.
// Each chain runs in a child process, which it replaces or ends.
#include "tests/runtime/chain/standin.h"
#include "tests/support/screen_fixture.h"
#include "wexlo.h"
#include "runtime/platform/headless.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace fs = std::filesystem;
using standin::received;
using strings = std::vector<std::string>;

namespace {

class Chain : public testing_support::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        vars_.path_first(dir_.path);
        keys_ = dir_.path / "keys";
        std::ofstream(keys_) << "\n";
        disp_w(3, 2, NORMAL, "Last screen");
        refresh_w();
    }
    // In the child: Return comes from a file, and at the end the error stream
    // shows what row 3 of the screen then holds.
    void prepare_child() const
    {
        if (!std::freopen(keys_.c_str(), "r", stdin)) std::exit(9);
        std::atexit([] { std::fprintf(stderr, "[row 3: %s]", testing_support::screen_text(3, 2, 11).c_str()); });
    }
    standin::temp_dir dir_;
    standin::env_guard vars_;
    fs::path keys_;
};

}

TEST_F(Chain, KeyMacrosReachTheFrontEndIntact)
{
    standin::write_program(dir_.path, "tavik", 0);
    const char *macros[] = {"$G{DOWN}{DOWN}$", "$G{DOWN}{DOWN}{DOWN}$", "$G$"};
    for (const char *macro : macros) {
        EXPECT_EXIT(chain("tavik", macro, NULL), testing::ExitedWithCode(0), "");
        EXPECT_EQ(received(dir_.path, "tavik"), strings{macro});
    }
    EXPECT_EXIT(chain("tavik", "main", "$C$", NULL), testing::ExitedWithCode(0), "");
    EXPECT_EQ(received(dir_.path, "tavik"), (strings{"main", "$C$"}));
    EXPECT_EXIT(chain("tavik", NULL), testing::ExitedWithCode(0), "");
    EXPECT_EQ(received(dir_.path, "tavik"), strings{});
}

TEST_F(Chain, TheNextProgramsStatusIsTheEnd)
{
    standin::write_program(dir_.path, "trel", 3);
    EXPECT_EXIT(chain("trel", "1", "sales", NULL), testing::ExitedWithCode(3), "");
    EXPECT_EQ(received(dir_.path, "trel"), (strings{"1", "sales"}));
}

TEST_F(Chain, FifteenArgumentsPassWithoutAMessage)
{
    standin::write_program(dir_.path, "prog", 0);
    EXPECT_EXIT(chain("prog", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", NULL),
                testing::ExitedWithCode(0), "^$");
    EXPECT_EQ(received(dir_.path, "prog"),
              (strings{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15"}));
}

TEST_F(Chain, SixteenthArgumentIsDroppedWithTheMessage)
{
    standin::write_program(dir_.path, "prog", 0);
    // The box waits for a key: the screen is read at that wait, then Enter closes it.
    EXPECT_EXIT(
        {
            platform::on_script_used_up([] {
                for (int r = 1; r <= 24; ++r) std::fprintf(stderr, "%s\n", testing_support::screen_row(r).c_str());
                testing_support::type("<Enter>");
            });
            chain("prog", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16",
                  "17", NULL);
        },
        testing::ExitedWithCode(0), "var arg overflow in chain\\(\\)\\.\\.\\.");
    EXPECT_EQ(received(dir_.path, "prog"),
              (strings{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15"}));
}

TEST_F(Chain, ShellSyntaxIsOnePlainArgument)
{
    standin::write_program(dir_.path, "prog", 0);
    EXPECT_EXIT(chain("prog", "$(touch pwned); touch pwned", "a b", "'", "*", NULL), testing::ExitedWithCode(0), "");
    EXPECT_EQ(received(dir_.path, "prog"), (strings{"$(touch pwned); touch pwned", "a b", "'", "*"}));
    EXPECT_FALSE(fs::exists("pwned"));
    EXPECT_FALSE(fs::exists(dir_.path / "pwned"));
}

TEST_F(Chain, MissingProgramLeavesTheScreenAndEndsWithStatus1)
{
    EXPECT_EXIT(
        {
            prepare_child();
            chain("dovrin", NULL);
        },
        testing::ExitedWithCode(1), "^\nError EXECing dovrin\n\nPress Return \\[row 3: Last screen\\]$");
}

TEST_F(Chain, NoProgramEndsCleanlyWithTheScreenReset)
{
    EXPECT_EXIT(
        {
            prepare_child();
            chain(NULL);
        },
        testing::ExitedWithCode(0), "^\\[row 3:            \\]$");
    EXPECT_EXIT(
        {
            prepare_child();
            chain("", "x", NULL);
        },
        testing::ExitedWithCode(0), "^\\[row 3:            \\]$");
}
