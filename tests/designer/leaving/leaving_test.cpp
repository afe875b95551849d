// The save question and the request bits of eXit and Generate, in process on
// the headless screen.
#include "tests/support/kinds/test_kinds.h"
#include "designer/leaving/leaving.h"
#include "runtime/platform/clock.h"
#include "runtime/platform/dos_files.h"
#include "designer/startup/designer_state.h"
#include "designer/startup/work_file_name.h"
#include "tests/support/screen_fixture.h"
#include "tests/support/temp_dir.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {
// Fills the write_hooks entry of the kind below with a function that can be called and writes
// nothing.
void no_hooks() {}
const designer_kind test_kind{
    .title = "Test Definition Name: ",
    .def_ext = ".tst",
    .layout = {".txt", 2, true},
    .kind_text = "Test Program",
    .name_label = "Test Name .... : ",
    .front_macro = "$T$",
    .kind_digit = "9",
    .design_help = 59,
    .write_hooks = no_hooks,
};
// The variable exists for its initialiser, which installs the kind before the tests run. It must
// stay below test_kind, because objects in one file are initialised in the order they are defined.
const bool kind_installed = testing_support::test_kind_override(test_kind);
}

namespace {

using namespace designer;
using testing_support::type;

class AskSave : public testing_support::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // The flags are global, so bits left by an earlier test would otherwise change which
        // question is asked.
        def_flags = 0;
    }
};

// The flags are held as int, because combining the bits with | gives an int; the loop narrows them
// to the type of def_flags.
struct ask_case {
    const char *name;
    int flags;            // before
    const char *keys;
    int result;
    int flags_after;
};

TEST_F(AskSave, AnswersSetAndClearTheRightBits)
{
    // Yes lets the request stand. No on an unmodified exit withdraws it, while No on a modified
    // generate drops only the modified bit. Escape returns -1 and clears the request and def_new
    // but keeps def_modified.
    const ask_case cases[] = {
        {"exit, unmodified, Yes", def_exit_requested, "y", 0, def_exit_requested},
        {"exit, unmodified, No keeps the designer", def_exit_requested, "n", 0, 0},
        {"exit, modified, Cancel", def_exit_requested | def_modified | def_new, "<Esc>", -1, def_modified},
        {"generate, modified, Cancel keeps it modified", def_generate_requested | def_modified, "<Esc>", -1,
         def_modified},
        {"generate, modified, No", def_generate_requested | def_modified, "n", 0, def_generate_requested},
        {"modified without a request, No", def_modified, "n", 0, 0},
    };
    for (const auto &c : cases) {
        def_flags = static_cast<std::int16_t>(c.flags);
        // The keys are queued before the call, since ask_save() reads its answer from them and a
        // wait with none left throws.
        type(c.keys);
        EXPECT_EQ(ask_save(), c.result) << c.name;
        EXPECT_EQ(def_flags, c.flags_after) << c.name;
    }
}

TEST_F(AskSave, ExitCancelledStaysInTheDesigner)
{
    def_flags = def_modified;
    type("<Esc>");
    cmd_exit();    // returns: the designer goes on
    // Escape must withdraw the exit request yet leave the definition marked as modified, so that
    // the unsaved work is still known.
    EXPECT_EQ(def_flags & def_exit_requested, 0);
    EXPECT_NE(def_flags & def_modified, 0);
}

TEST_F(AskSave, GenerateWithoutADefinitionClearsItsRequest)
{
    // With no key queued, the wait throws and leaves the box on the screen, where its text can be
    // looked for.
    EXPECT_THROW(cmd_generate(), testing_support::script_used_up);   // the box waits for a key
    bool shown = false;
    for (int r = 1; r <= 24; ++r)
        if (testing_support::screen_row(r).find("No Current Program Definition") != std::string::npos) shown = true;
    EXPECT_TRUE(shown);
    // The first call was broken off inside the box, so the cleared request can be checked only
    // after a second call that gets its key.
    type("<Enter>");
    cmd_generate();
    EXPECT_EQ(def_flags & def_generate_requested, 0);
}

// In the definition directory, where the page store uses it, and nothing in
// the current directory.
TEST(WorkFile, TwoDesignersStartedInTheSameSecondGetTheirOwnFiles)
{
    temp_dir dir;
    // The work files go into "reports" below the current directory, so it must exist before a name
    // is made.
    std::filesystem::create_directory(dir.path / "reports");
    const auto old = std::filesystem::current_path();
    std::filesystem::current_path(dir.path);
    // A fixed clock gives both calls the same second. The first makes 102030.tmp from 10:20:30;
    // the second finds that name taken and moves on to 102031.tmp.
    platform::set_test_clock({2026, 12, 27, 10, 20, 30});
    name_work_file();
    // Copied at once, as the next call overwrites work_name.
    const std::string first = work_name;
    name_work_file();
    const std::string second = work_name;
    // The clock and the current directory are shared by the whole process, so both are put back
    // before the checks.
    platform::clear_test_clock();
    std::filesystem::current_path(old);
    EXPECT_EQ(first, "102030.tmp");
    EXPECT_EQ(second, "102031.tmp");
    EXPECT_TRUE(std::filesystem::exists(dir.path / "reports" / first));
    EXPECT_TRUE(std::filesystem::exists(dir.path / "reports" / second));
    std::vector<std::string> here;
    // Collects all that lies directly in the starting directory; a work file made there instead of
    // in "reports" would show up.
    for (const auto &e : std::filesystem::directory_iterator(dir.path)) here.push_back(e.path().filename());
    EXPECT_EQ(here, std::vector<std::string>{"reports"});
}

TEST(WorkFile, DeletingTwiceIsHarmless)
{
    temp_dir dir;
    std::filesystem::create_directory(dir.path / "reports");
    const auto old = std::filesystem::current_path();
    std::filesystem::current_path(dir.path);
    // The real clock is used here, so the name is not known beforehand and the checks go by
    // work_name.
    name_work_file();
    ASSERT_TRUE(std::filesystem::exists(dir.path / "reports" / work_name));
    delete_work_file();
    // The file is already gone, and the second call must simply return.
    delete_work_file();
    EXPECT_FALSE(std::filesystem::exists(dir.path / "reports" / work_name));
    std::filesystem::current_path(old);
}

}
