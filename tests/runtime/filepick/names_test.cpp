// Absolute paths, file-name checks and the questions about names.
#include "tests/runtime/filepick/filepick_fixture.h"
#include "runtime/platform/programs.h"

#include <cstring>

using namespace filepick_test;
using namespace testing_support;
namespace fs = std::filesystem;

namespace {

// Runs the check with a message box expected (or not) and answered by Enter.
template <typename F> bool shows_message(F f, const char *text)
{
    // The Enter is there to answer a message box. When f never waits for a key no screen is
    // recorded, so the emptiness check must come before screens[0] is read.
    screens_at_waits run({"", "<Enter>"});
    f();
    return !run.screens.empty() && run.screens[0].shows(text);
}

// Each test runs inside A/B of its own temporary directory, which gives "." and ".." known
// meanings: here_ ends in A/B and above_ in A.
class FullPath : public testing::Test {
protected:
    void SetUp() override
    {
        start_ = fs::current_path();
        fs::create_directories(dir.path / "A/B");
        fs::current_path(dir.path / "A/B");
        // The expected text is read back from the system instead of being built from dir.path,
        // because the two can differ when the temporary directory is reached through a symbolic
        // link.
        here_ = fs::current_path().string();
        above_ = fs::current_path().parent_path().string();
    }
    // The current directory belongs to the whole process, so it is put back for later tests, and
    // before the fixture's temporary directory is destroyed.
    void TearDown() override { fs::current_path(start_); }

    std::string full(const std::string &p, int size = 1024)
    {
        // The buffer holds at least the path and its terminator, even when a smaller size is
        // passed on, so the copy below stays in bounds.
        std::vector<char> buf(static_cast<std::size_t>(std::max<int>(size, static_cast<int>(p.size()) + 1)));
        std::memcpy(buf.data(), p.c_str(), p.size() + 1);
        EXPECT_EQ(full_path_n(buf.data(), size), 0) << p;
        return buf.data();
    }

    temp_dir dir;
    fs::path start_;
    std::string here_, above_;
};

TEST_F(FullPath, DotsCountFromTheCurrentDirectory)
{
    EXPECT_EQ(full("..\\X"), above_ + "/X");
    EXPECT_EQ(full(".\\Y\\"), here_ + "/Y");
    EXPECT_EQ(full("."), here_);
    EXPECT_EQ(full(".."), above_);
    // Sub is never created under A/B, so this passes only if ".." is resolved on the text, without
    // asking the file system.
    EXPECT_EQ(full("./Sub/../File.Rpt"), here_ + "/File.Rpt");   // the case is kept
}

TEST_F(FullPath, OtherPathsOnlyLoseDotsAndDoubledSeparators)
{
    EXPECT_EQ(full("D:\\A\\\\B"), "D:\\A\\B");
    EXPECT_EQ(full("/usr//Local/./lib/"), "/usr/Local/lib");
    EXPECT_EQ(full("/usr/../.."), "/");
    EXPECT_EQ(full("Reports\\Rep1.RPT"), "Reports\\Rep1.RPT");   // relative stays relative
    // The first ".." cancels "a". The second has nothing left to cancel and stays, because a
    // relative path is not joined to the current directory.
    EXPECT_EQ(full("a\\..\\..\\b"), "..\\b");
    EXPECT_EQ(full("my.file.name"), "my.file.name");
}

TEST_F(FullPath, HasNoLengthLimitButKeepsToTheCallersBuffer)
{
    std::string deep = "./";
    for (int k = 0; k < 40; ++k) deep += "directory" + std::to_string(k) + "/";
    // The substr drops the leading dot and the trailing separator, so
    // "./directory0/.../directory39/" is expected as here_ plus "/directory0/.../directory39".
    EXPECT_EQ(full(deep), here_ + deep.substr(1, deep.size() - 2));

    char small[16] = "../X";
    EXPECT_EQ(full_path_n(small, sizeof small), -1);
    EXPECT_STREQ(small, "../X");
}

// The one-argument form works in a buffer of FULL_PATH_MAX bytes: a result that
// fits is written in place, a longer one leaves the path as it was.
TEST_F(FullPath, TheOneArgumentFormKeepsToFullPathMax)
{
    char path[FULL_PATH_MAX] = "./Sub/../File.Rpt";
    EXPECT_EQ(full_path(path), 0);
    EXPECT_EQ(std::string(path), here_ + "/File.Rpt");

    // Just long enough to fit, then one character too many.
    const std::size_t room = FULL_PATH_MAX - 1 - here_.size() - 1;
    // room leaves space for here_, one separator and the terminator. With a limit of 100 and a
    // here_ of 20 characters it is 78, and 20 + 1 + 78 + 1 fills the 100 bytes exactly.
    for (const std::size_t extra : {room, room + 1}) {
        // Eight '#' bytes lie beyond the limit, so a write past FULL_PATH_MAX lands inside the
        // vector and shows up in the loop at the end of the pass.
        std::vector<char> buf(FULL_PATH_MAX + 8, '#');
        const std::string rel = "./" + std::string(extra, 'n');
        std::memcpy(buf.data(), rel.c_str(), rel.size() + 1);
        const int got = full_path(buf.data());
        if (extra == room) {
            EXPECT_EQ(got, 0);
            EXPECT_EQ(std::string(buf.data()), here_ + "/" + std::string(extra, 'n'));
        } else {
            EXPECT_EQ(got, -1);
            EXPECT_EQ(std::string(buf.data()), rel);
        }
        for (std::size_t k = FULL_PATH_MAX; k < buf.size(); ++k) EXPECT_EQ(buf[k], '#') << k;
    }
}

using Names = FileTest;

TEST_F(Names, FileNamesStartWithALetterAndHoldLettersDigitsDotsAndUnderscores)
{
    struct row { const char *name; int ok; };
    const row cases[] = {{"A_1.RPT", 1}, {"rep1", 1}, {"1ABC", 0}, {"A-B", 0}, {"", 0}, {"A/B", 0}, {"..", 0}, {"A B", 0}};
    for (const row &r : cases) {
        // Starting at -1, which is neither answer, shows up a result that was never assigned.
        int got = -1;
        const bool shown = shows_message([&] { got = file_name_ok(r.name); }, "Bad file name");
        EXPECT_EQ(got, r.ok) << r.name;
        EXPECT_EQ(shown, r.ok == 0) << r.name;
    }
}

TEST_F(Names, ADefinitionOfAnyKindHoldsItsName)
{
    // The files are empty because only their names matter. Their case differs from the names asked
    // for below, so the lookup has to ignore case.
    dir.write("batches/Nightly.UPD", "");
    dir.write("screens/entry.scr", "");
    struct row { const char *name; const char *message; };
    const row cases[] = {
        {"nightly", "A Batch Process of This Name Already Exists"},
        {"ENTRY", "A Screen of This Name Already Exists"},
    };
    for (const row &r : cases) {
        int got = -1;
        EXPECT_TRUE(shows_message([&] { got = name_exists(r.name); }, r.message)) << r.name;
        // The result runs against the function's name: 0 means the name is taken, and 1 means it
        // is free.
        EXPECT_EQ(got, 0) << r.name;
    }
    EXPECT_EQ(name_exists("fresh"), 1);
}

TEST_F(Names, QuestionsAboutMissingFiles)
{
    // One run covers both questions, so screens[0] belongs to ask_create, answered Y, and
    // screens[1] to ask_not_found, answered N.
    screens_at_waits run({"", "Y", "N"});
    EXPECT_EQ(ask_create("Table", 5), 1);
    EXPECT_EQ(ask_not_found("sales", "Report", 5), 0);
    ASSERT_EQ(run.screens.size(), 2u);
    EXPECT_TRUE(run.screens[0].shows("Non-Existent Table"));
    EXPECT_TRUE(run.screens[0].shows("Create it ?"));
    EXPECT_TRUE(run.screens[1].shows("Report sales not found"));
    EXPECT_TRUE(run.screens[1].shows("create it ?"));
}

}
