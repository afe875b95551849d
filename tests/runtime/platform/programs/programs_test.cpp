// Starting programs: exec without a shell, command lines through /bin/sh, the
// interactive shell, and quoting that keeps typed text out of the shell's hands.
#include "runtime/platform/programs.h"
#include "tests/runtime/chain/standin.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace fs = std::filesystem;
using standin::received;

namespace {

// The fixture puts its own directory at the front of PATH, so a program that a test writes there
// with standin::write_program can be started by its bare name. The tests share one pattern: write
// a program with a chosen exit status, start it through a platform function, then check the status
// that comes back and the arguments the program recorded.
class Programs : public testing::Test {
protected:
    void SetUp() override { vars_.path_first(dir_.path); }
    standin::temp_dir dir_;
    // Declared after dir_, so it is destroyed before it.
    standin::env_guard vars_;
};

// Texts a user may type that mean something to the shell.
const std::vector<std::string> awkward = {
    "",          "two words",  "it's",     "\"quoted\"", "$HOME",  "$(touch pwned)", "`touch pwned`",
    "a;touch pwned", "a|b&c", "*",       "~",          "back\\slash", "new\nline", "-n", "{DOWN}",
    "$G{DOWN}{DOWN}$",
};

}

TEST_F(Programs, QuotedTextReachesTheCommandAsOnePlainArgument)
{
    for (const std::string &text : awkward) {
        // Without this, a run that never started rec could pass on the arguments recorded for the
        // previous text.
        fs::remove(dir_.path / "rec.args");
        standin::write_program(dir_.path, "rec");
        EXPECT_EQ(platform::run_command_line("rec " + platform::shell_quote(text)), 0) << text;
        // Comparing with a one-element list also catches an empty text that vanishes and "two
        // words" arriving as two arguments.
        EXPECT_EQ(received(dir_.path, "rec"), std::vector<std::string>{text}) << text;
    }
    // A substitution or a ';' that took effect would run touch, which creates its file in the
    // working directory.
    EXPECT_FALSE(fs::exists("pwned"));
    EXPECT_FALSE(fs::exists(dir_.path / "pwned"));
}

TEST_F(Programs, CommandLineGivesTheChildsExitStatus)
{
    // In the last case the shell kills itself, since $$ is its own process id. A death by signal
    // is reported as 128 plus the signal number, so SIGTERM (15) gives 143.
    struct { const char *line; int status; } cases[] = {
        {"exit 0", 0},
        {"exit 3", 3},
        {"exit 255", 255},
        {"no-such-program-here", 127},          // the shell's own answer
        {"kill -TERM $$", 128 + SIGTERM},
    };
    for (auto &c : cases) EXPECT_EQ(platform::run_command_line(c.line), c.status) << c.line;
}

// The keyboard's signals are the child's: the waiting program survives them.
TEST_F(Programs, ParentSurvivesInterruptsMeantForTheChild)
{
    // $PPID is the shell's parent, here the test process. Under the default dispositions either
    // signal would end the whole test run.
    EXPECT_EQ(platform::run_command_line("kill -INT $PPID; kill -QUIT $PPID; exit 4"), 4);
    struct sigaction now {};
    // A null new action makes sigaction only read the current one.
    sigaction(SIGINT, nullptr, &now);
    EXPECT_EQ(now.sa_handler, SIG_DFL);   // dispositions are restored afterwards
}

TEST_F(Programs, InteractiveShellIsComspecThenShell)
{
    // The two programs differ in exit status, so 6 or 7 tells which one ran.
    fs::path comspec = standin::write_program(dir_.path, "comspec", 6);
    fs::path shell = standin::write_program(dir_.path, "usershell", 7);
    vars_.set("COMSPEC", comspec.string());
    vars_.set("SHELL", shell.string());
    EXPECT_EQ(platform::run_interactive_shell(), 6);
    EXPECT_EQ(received(dir_.path, "comspec"), std::vector<std::string>{});

    // Unset and empty COMSPEC are both expected to fall through to SHELL.
    vars_.set("COMSPEC", std::nullopt);
    EXPECT_EQ(platform::run_interactive_shell(), 7);
    vars_.set("COMSPEC", "");
    EXPECT_EQ(platform::run_interactive_shell(), 7);
    vars_.set("COMSPEC", "comspec");                  // a bare name is looked up along PATH
    EXPECT_EQ(platform::run_interactive_shell(), 6);
}

TEST_F(Programs, InteractiveShellDefaultsToBinSh)
{
    vars_.set("COMSPEC", std::nullopt);
    vars_.set("SHELL", std::nullopt);
    // The statement runs in a child process. With stdin on /dev/null the shell meets end of file
    // at once and exits with 0 instead of waiting for typing; 9 marks a failed reopen.
    EXPECT_EXIT(
        {
            if (!std::freopen("/dev/null", "r", stdin)) std::exit(9);
            std::exit(platform::run_interactive_shell());
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(Programs, ShellThatCannotBeStartedGivesMinusOne)
{
    // A COMSPEC that is set but cannot be started gives -1, with no fallback to SHELL or /bin/sh.
    vars_.set("COMSPEC", (dir_.path / "missing").string());
    EXPECT_EQ(platform::run_interactive_shell(), -1);
    // A program that exits with 127 itself is not a failed start.
    vars_.set("COMSPEC", standin::write_program(dir_.path, "sh127", 127).string());
    EXPECT_EQ(platform::run_interactive_shell(), 127);
}

TEST_F(Programs, ExecReplacesTheProcessWithoutAShell)
{
    standin::write_program(dir_.path, "front", 5);
    std::vector<std::string> argv = {"front"};
    argv.insert(argv.end(), awkward.begin(), awkward.end());
    // A successful exec never returns, so it needs the child process of EXPECT_EXIT. Status 5 is
    // front's own.
    EXPECT_EXIT(platform::exec_program(argv), testing::ExitedWithCode(5), "");
    EXPECT_EQ(received(dir_.path, "front"), awkward);
    EXPECT_FALSE(fs::exists("pwned"));
}

TEST_F(Programs, ExecTakesADosStyleProgramName)
{
    standin::write_program(dir_.path, "front", 5);
    // For a directory /tmp/d this gives C:/tmp/d\front: the drive must be dropped and the
    // backslash taken as a separator.
    std::string dos = "C:" + dir_.path.string() + "\\front";
    EXPECT_EXIT(platform::exec_program({dos, "x"}), testing::ExitedWithCode(5), "");
    EXPECT_EQ(received(dir_.path, "front"), std::vector<std::string>{"x"});
}

TEST_F(Programs, ExecOfAMissingProgramReturns)
{
    // On failure exec_program returns the error number; an empty argument list counts as a program
    // not found.
    EXPECT_EQ(platform::exec_program({"no-such-program-here"}), ENOENT);
    EXPECT_EQ(platform::exec_program({}), ENOENT);
}

TEST_F(Programs, CurrentDirectoryOfAnyLength)
{
    auto start = platform::current_directory();
    ASSERT_TRUE(start);
    fs::path deep = dir_.path;
    // Twelve names of 40 characters with their separators add 492 characters to the path.
    for (int i = 0; i < 12; ++i) deep /= std::string(40, static_cast<char>('a' + i));
    fs::create_directories(deep);
    ASSERT_TRUE(platform::change_directory(deep.string()));
    EXPECT_EQ(platform::current_directory(), deep.string());
    // The working directory belongs to the whole process, so it is put back before the test ends.
    EXPECT_TRUE(platform::change_directory(*start));
    EXPECT_EQ(platform::current_directory(), *start);
    EXPECT_FALSE(platform::change_directory((dir_.path / "missing").string()));
}

TEST_F(Programs, EnvironmentValues)
{
    vars_.set("WEXLO_TEST_VAR", "x y");
    EXPECT_EQ(platform::env_value("WEXLO_TEST_VAR"), "x y");
    // A variable set to nothing must stay distinct from one that is unset.
    vars_.set("WEXLO_TEST_VAR", "");
    EXPECT_EQ(platform::env_value("WEXLO_TEST_VAR"), "");
    vars_.set("WEXLO_TEST_VAR", std::nullopt);
    EXPECT_EQ(platform::env_value("WEXLO_TEST_VAR"), std::nullopt);
}
