// The key-label words: the library's own, or a program's own definitions.
#include "env/env_settings.h"
#include "env/key_words.h"
#include "wexlo.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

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
        EXPECT_EQ(env::key_word(n), globals[n]) << n;
        EXPECT_TRUE(env::library_holds_word(n)) << n;
    }
}

TEST(KeyWords, TenCharactersFitAndMoreAreCut)
{
    env::set_key_word(8, "Choisir123");
    EXPECT_STREQ(select_prompt, "Choisir123");
    env::set_key_word(8, "Choisir12345");
    EXPECT_STREQ(select_prompt, "Choisir123");
    EXPECT_STREQ(toggle_prompt, "Toggle");   // the next word is untouched
    env::set_env_defaults();
    EXPECT_STREQ(select_prompt, "Select");
}

// A gnu89 C program that defines words itself links the library without a
// duplicate symbol and sees its own texts beside the library's.
TEST(KeyWords, ProgramDefiningAWordLinksWithTheLibrary)
{
    if (std::system("command -v cc >/dev/null 2>&1") != 0) GTEST_SKIP() << "no C compiler";
    std::string tmpl = (fs::temp_directory_path() / "words.XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    fs::path dir = tmpl;
    std::string sanitize;
#if defined(__SANITIZE_ADDRESS__)
    sanitize = " -fsanitize=address,undefined";
#endif
    std::string cmd = "cc -std=gnu89 -Wall -Werror" + sanitize + " -I" WEXLO_SOURCE_DIR "/runtime/include " +
                      WEXLO_SOURCE_DIR "/tests/runtime/env/fixtures/own_word.c " WEXLO_BINARY_DIR
                      "/runtime/libwexlo.a -lstdc++ -o " + (dir / "own_word").string() + " 2>" +
                      (dir / "cc.log").string();
    int built = std::system(cmd.c_str());
    std::string log;
    if (FILE *f = std::fopen((dir / "cc.log").c_str(), "r")) {
        char buf[4096];
        size_t n = std::fread(buf, 1, sizeof buf, f);
        log.assign(buf, n);
        std::fclose(f);
    }
    ASSERT_EQ(built, 0) << log;
    FILE *out = popen((dir / "own_word").c_str(), "r");
    ASSERT_NE(out, nullptr);
    char line[128] = {};
    ASSERT_NE(std::fgets(line, sizeof line, out), nullptr);
    EXPECT_EQ(pclose(out), 0);
    EXPECT_STREQ(line, "Go|Cancel|On\n");
    fs::remove_all(dir);
}
