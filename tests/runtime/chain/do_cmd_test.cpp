// do_cmd: a command with its arguments, or the user's shell, and back to a
// screen that repaints itself.
#include "tests/runtime/chain/standin.h"
#include "tests/support/screen_fixture.h"
#include "wexlo.h"
#include "runtime/platform/headless.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using standin::received;
using strings = std::vector<std::string>;

namespace {

// Runs do_cmd against small scripts and checks what they received, the status that came back, and
// the state of the screen and directory afterwards. The fixture puts its temporary directory first
// on PATH, so a bare name such as edit finds the script a test has just written there. Working
// directory and environment belong to the whole process, so both are put back after each test.
class DoCmd : public testing_support::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        vars_.path_first(dir_.path);
        start_ = fs::current_path();
    }
    void TearDown() override
    {
        // The temporary directory is deleted when the fixture's members are destroyed, after
        // TearDown, so the process has to leave it first.
        fs::current_path(start_);
        ScreenTest::TearDown();
    }
    standin::temp_dir dir_;
    standin::env_guard vars_;
    fs::path start_;
};

}

TEST_F(DoCmd, ArgumentsArriveAsGivenAndTheStatusComesBack)
{
    standin::write_program(dir_.path, "edit", 4);
    EXPECT_EQ(do_cmd("edit", "cust.c", "$G{DOWN}{DOWN}$", NULL), 4);
    EXPECT_EQ(received(dir_.path, "edit"), (strings{"cust.c", "$G{DOWN}{DOWN}$"}));
    // The script rewrites its record on each run, so the empty list here comes from this call and
    // not from the one before.
    EXPECT_EQ(do_cmd("edit", NULL), 4);
    EXPECT_EQ(received(dir_.path, "edit"), strings{});
}

TEST_F(DoCmd, ShellSyntaxInAnArgumentIsOnePlainArgument)
{
    standin::write_program(dir_.path, "edit", 0);
    EXPECT_EQ(do_cmd("edit", "$(touch pwned)", "a; touch pwned", "it's", "", NULL), 0);
    EXPECT_EQ(received(dir_.path, "edit"), (strings{"$(touch pwned)", "a; touch pwned", "it's", ""}));
    EXPECT_FALSE(fs::exists("pwned"));
    EXPECT_FALSE(fs::exists(dir_.path / "pwned"));
}

TEST_F(DoCmd, LongLinesAndACommandThatCannotBeFound)
{
    standin::write_program(dir_.path, "edit", 0);
    std::string long_arg(500, 'x');
    EXPECT_EQ(do_cmd("edit", long_arg.c_str(), long_arg.c_str(), NULL), 0);
    EXPECT_EQ(received(dir_.path, "edit"), (strings{long_arg, long_arg}));
    // 127 is the shell's own status for a command it cannot find.
    EXPECT_EQ(do_cmd("no-such-editor", "x", NULL), 127);
}

TEST_F(DoCmd, RunsInTheCurrentDirectoryWhateverItsLength)
{
    standin::write_program(dir_.path, "edit", 0);
    fs::path deep = dir_.path;
    // Six names of 50 letters with their separators add 306 characters to the path.
    for (int i = 0; i < 6; ++i) deep /= std::string(50, static_cast<char>('a' + i));
    fs::create_directories(deep);
    fs::current_path(deep);
    // The command text is left to the shell, so its cd takes effect in the child, and this process
    // stays in the deep directory.
    EXPECT_EQ(do_cmd("cd / && edit", NULL), 0);
    EXPECT_EQ(standin::ran_in(dir_.path, "edit"), "/");
    EXPECT_EQ(fs::current_path(), deep);
}

TEST_F(DoCmd, InteractiveShellWithTheExitHint)
{
    standin::write_program(dir_.path, "shell", 2, "cd /");
    vars_.set("COMSPEC", (dir_.path / "shell").string());
    testing::internal::CaptureStderr();
    EXPECT_EQ(do_cmd(NULL), 2);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "\nType EXIT to return to Tavik ...\n");
    EXPECT_EQ(received(dir_.path, "shell"), strings{});
    EXPECT_EQ(fs::current_path(), start_);

    // A shell that cannot be started gives -1, unlike the 127 for an unknown command. The capture
    // is ended only to discard its text.
    vars_.set("COMSPEC", (dir_.path / "missing").string());
    testing::internal::CaptureStderr();
    EXPECT_EQ(do_cmd(NULL), -1);
    testing::internal::GetCapturedStderr();
}

// The command gets a clean screen; the windows come back at the next refresh.
TEST_F(DoCmd, ScreenIsClearedForTheCommandAndRepaintedAfter)
{
    standin::write_program(dir_.path, "edit", 0);
    disp_w(3, 2, NORMAL, "Designer");
    refresh_w();
    ASSERT_EQ(testing_support::screen_text(3, 2, 8), "Designer");
    do_cmd("edit", NULL);
    // The cells stay blank after the command returns, until refresh_w draws the window again.
    EXPECT_EQ(testing_support::screen_text(3, 2, 8), "        ");
    refresh_w();
    EXPECT_EQ(testing_support::screen_text(3, 2, 8), "Designer");
}

TEST_F(DoCmd, UnreadableDirectoryGivesTheMessageAndTheCommandStillRuns)
{
    standin::write_program(dir_.path, "edit", 5);
    fs::path gone = dir_.path / "gone";
    fs::create_directory(gone);
    fs::current_path(gone);
    // The process now stands in a directory that no longer exists, so its path cannot be read.
    fs::remove(gone);
    // Static, so that the hook below can use it without a capture.
    static std::string shown;
    shown.clear();
    platform::on_script_used_up([] {
        for (int r = 1; r <= 24; ++r) shown += testing_support::screen_row(r) + "\n";
        testing_support::type("<Enter>");
    });
    EXPECT_EQ(do_cmd("edit", "x", NULL), 5);
    EXPECT_NE(shown.find("Change Working Directory Error"), std::string::npos) << shown;
    // From here a wait without keys throws instead of pressing Enter.
    platform::on_script_used_up([] { throw testing_support::script_used_up{}; });
    EXPECT_EQ(received(dir_.path, "edit"), strings{"x"});
}
