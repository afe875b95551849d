// The key-label words: the library's own, or a program's own definitions.
#include "runtime/env/env_settings.h"
#include "runtime/env/key_words.h"
#include "wexlo.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

// Checks the 18 key-label words: their default texts and order, the cut at ten characters, and
// what happens when a program defines some of them itself. The first two tests use the words
// linked into this test program. ProgramWords compiles a small C program against the static
// library, runs it with its own HOME and compares the line it prints, because the choice between a
// program's word and the library's is made at link time.
TEST(KeyWords, DefaultsInRecordOrder)
{
    env::set_env_defaults();
    const char *const expected[18] = {"Accept", "Cancel", "Exit",   "Help",    "Menu",   "No",
                                      "Ok",     "Popup",  "Select", "Toggle",  "Yes",    "Resize",
                                      "Move",   "Choices", "Scroll", "Rescan", "Invoke", "Continue"};
    const char *globals[18] = {accept_prompt, cancel_prompt, exit_prompt,   help_prompt,   menu_prompt,
                               no_prompt,     ok_prompt,     popup_prompt,  select_prompt, toggle_prompt,
                               yes_prompt,    res_prompt,    move_prompt,   choice_prompt, scroll_prompt,
                               rescan_prompt, invoke_prompt, cont_prompt};
    for (int n = 0; n < 18; ++n) {
        EXPECT_STREQ(globals[n], expected[n]) << n;
        // Compares addresses and not texts: key_word must return the very array that the program
        // sees under the global name.
        EXPECT_EQ(env::key_word(n), globals[n]) << n;
        EXPECT_TRUE(env::library_holds_word(n)) << n;
    }
}

TEST(KeyWords, TenCharactersFitAndMoreAreCut)
{
    env::set_key_word(8, "Choisir123");
    EXPECT_STREQ(select_prompt, "Choisir123");
    // Twelve characters are cut to the first ten, which leaves the same text as before and does
    // not reach word 9.
    env::set_key_word(8, "Choisir12345");
    EXPECT_STREQ(select_prompt, "Choisir123");
    EXPECT_STREQ(toggle_prompt, "Toggle");   // the next word is untouched
    // The words are shared by the whole process, so later tests need the defaults back.
    env::set_env_defaults();
    EXPECT_STREQ(select_prompt, "Select");
}

namespace {

class ProgramWords : public testing::Test {
protected:
    void SetUp() override
    {
        // GTEST_SKIP returns from SetUp here, so dir_ stays empty and TearDown has nothing to
        // remove.
        if (std::system("command -v cc >/dev/null 2>&1") != 0) GTEST_SKIP() << "no C compiler";
        std::string tmpl = (fs::temp_directory_path() / "words.XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
    }
    void TearDown() override
    {
        if (!dir_.empty()) fs::remove_all(dir_);
    }

    // Builds the fixture as a generated menu program is built: gnu89 C against
    // the static library.
    void build()
    {
        std::string sanitize;
#if defined(__SANITIZE_ADDRESS__)
        // A library built with the sanitizers needs their runtime at the link, so the C program
        // gets the same flags when this test was compiled with them.
        sanitize = " -fsanitize=address,undefined";
#endif
        // The library stands before the libraries it uses, as static linking requires. The C
        // driver does not add the C++ runtime by itself, so -lstdc++ is named. Warnings count as
        // errors, and the compiler's messages go to cc.log for the report below.
        std::string cmd = "cc -std=gnu89 -Wall -Wextra -Werror" + sanitize + " -I" WEXLO_SOURCE_DIR
                          "/runtime/include " WEXLO_SOURCE_DIR "/tests/runtime/env/fixtures/own_word.c "
                          WEXLO_BINARY_DIR "/runtime/libwexlo.a $(pkg-config --libs ncursesw) -lstdc++ -lm -o " +
                          (dir_ / "own_word").string() + " 2>" + (dir_ / "cc.log").string();
        int built = std::system(cmd.c_str());
        std::ifstream in(dir_ / "cc.log");
        std::string log{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        ASSERT_EQ(built, 0) << log;
    }

    // HOME is set for the child only. The result is the first line of output, newline included, or
    // the exit status as text when the program fails, so a failed run shows its reason in the
    // comparison.
    std::string run(const std::string &args)
    {
        std::string cmd = "HOME=" + dir_.string() + " " + (dir_ / "own_word").string() + " " + args;
        FILE *out = popen(cmd.c_str(), "r");
        if (out == nullptr) return "popen failed";
        char line[128] = {};
        if (std::fgets(line, sizeof line, out) == nullptr) line[0] = '\0';
        int status = pclose(out);
        return status == 0 ? std::string(line) : "status " + std::to_string(status);
    }

    fs::path dir_;
};

}

// A gnu89 C program that defines words itself links the library without a
// duplicate symbol and sees its own texts beside the library's.
TEST_F(ProgramWords, ProgramDefiningAWordLinksWithTheLibrary)
{
    // A failed ASSERT inside build returns only from build; this wrapper stops the test as well,
    // before it runs a program that was not made.
    ASSERT_NO_FATAL_FAILURE(build());
    EXPECT_EQ(run(""), "Go|Cancel|On\n");
}

// The environment's longer words go to the library's own arrays only.
TEST_F(ProgramWords, ReadingTheEnvironmentLeavesAProgramsOwnWords)
{
    ASSERT_NO_FATAL_FAILURE(build());
    env::env_rec r;
    // Each slot gets a ten-character word, so a write into one of the program's own words would
    // show in the line it prints.
    for (int n = 0; n < 18; ++n) r.words[n] = "LongWord10";
    r.words[1] = "Abbruch";
    env::env_bytes b = env::encode_env_rec(r);
    std::ofstream(dir_ / "tavik.env", std::ios::binary).write(reinterpret_cast<const char *>(b.data()), b.size());
    // Word 1 belongs to the library and takes the text from the file, while the program's own two
    // stay as they were.
    EXPECT_EQ(run("env"), "Go|Abbruch|On\n");
}
