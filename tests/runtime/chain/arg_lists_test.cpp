// The argument vector chain builds and the command line do_cmd builds.
#include "runtime/chain/arg_lists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Passes argument lists ended by a null pointer to the two builders and compares the results with
// exact vectors and strings. Both builders take a va_list, so two variadic helpers open the list,
// hand it over and close it before returning, which lets the tests write arguments inline. The
// list has no count, so a call without the closing null would read past its arguments.
runner::chain_list chain_list_of(const char *program, ...)
{
    va_list ap;
    va_start(ap, program);
    runner::chain_list list = runner::collect_chain_args(program, ap);
    va_end(ap);
    return list;
}

std::string line_of(const char *command, ...)
{
    va_list ap;
    va_start(ap, command);
    std::string line = runner::build_command_line(command, ap);
    va_end(ap);
    return line;
}

using strings = std::vector<std::string>;

}

TEST(ChainArgs, ProgramAndArgumentsUpToTheNull)
{
    EXPECT_EQ(chain_list_of("tavik", nullptr).argv, strings{"tavik"});
    EXPECT_EQ(chain_list_of("tavik", "$G{DOWN}{DOWN}$", nullptr).argv, (strings{"tavik", "$G{DOWN}{DOWN}$"}));
    EXPECT_EQ(chain_list_of("trel", "1", "sales", nullptr).argv, (strings{"trel", "1", "sales"}));
    EXPECT_EQ(chain_list_of("tavik", "", "x", nullptr).argv, (strings{"tavik", "", "x"}));
    EXPECT_FALSE(chain_list_of("tavik", "a", nullptr).overflow);
}

TEST(ChainArgs, NoProgram)
{
    // A null program gives an empty vector, while an empty name still counts as a program and
    // fills one entry.
    EXPECT_TRUE(chain_list_of(nullptr).argv.empty());
    EXPECT_EQ(chain_list_of("", nullptr).argv, strings{""});
}

TEST(ChainArgs, FifteenArgumentsPassAndTheSixteenthIsDropped)
{
    auto fifteen = chain_list_of("p", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14",
                                 "15", nullptr);
    EXPECT_FALSE(fifteen.overflow);
    // The program name takes entry 0, so 15 arguments make 16 entries and the last is argv[15].
    ASSERT_EQ(fifteen.argv.size(), 16u);
    EXPECT_EQ(fifteen.argv[15], "15");

    auto more = chain_list_of("p", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14",
                              "15", "16", "17", nullptr);
    // With 17 arguments both extra ones are dropped, and the flag is the only trace of them.
    EXPECT_TRUE(more.overflow);
    EXPECT_EQ(more.argv, fifteen.argv);
}

TEST(CommandLine, CommandThenEachArgumentQuoted)
{
    // A quote inside an argument closes the quoted part, adds an escaped quote and reopens it.
    struct { std::string line; const char *expected; } cases[] = {
        {line_of("dir", nullptr), "dir"},
        {line_of("vi", "cust.c", nullptr), "vi 'cust.c'"},
        {line_of("edit", "a b", "it's", nullptr), "edit 'a b' 'it'\\''s'"},
        {line_of("ls -l", "", nullptr), "ls -l ''"},                      // the command itself is the user's
        {line_of("prog", "$(rm -rf x)", "a;b", nullptr), "prog '$(rm -rf x)' 'a;b'"},
    };
    for (auto &c : cases) EXPECT_EQ(c.line, c.expected);
}

TEST(CommandLine, HasNoLengthLimit)
{
    std::string arg(300, 'a');
    EXPECT_EQ(line_of("cmd", arg.c_str(), arg.c_str(), nullptr), "cmd '" + arg + "' '" + arg + "'");
}
