// read_env and write_env against the display they run on: the settings, the
// colour tables, the key translation and the mouse handedness.
#include "runtime/env/env_path.h"
#include "runtime/env/env_rec.h"
#include "runtime/env/env_settings.h"
#include "tests/support/screen_fixture.h"
#include "runtime/video/video_state.h"
#include "wexlo.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Runs read_env and write_env with a headless display and a temporary HOME, then checks the global
// settings, the colour tables and the file's bytes. A test starts the display first, since the
// video start-up fills the colour tables and the kind of display decides which map read_env puts
// in colour. It then writes an encoded record to tavik.env, calls read_env and looks at the
// globals. The settings, HOME and the remembered home directory are shared by the whole process,
// so TearDown puts them back and removes the directory.
class EnvFile : public testing::Test {
protected:
    void SetUp() override
    {
        std::string tmpl = (fs::temp_directory_path() / "envfile.XXXXXX").string();
        // mkdtemp replaces the X's in the string itself, so the directory's name is taken from
        // tmpl only after the call.
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        home_ = tmpl;
        if (const char *h = std::getenv("HOME")) saved_home_ = h;
        setenv("HOME", home_.c_str(), 1);
        env::forget_home();
    }
    void TearDown() override
    {
        // Also runs when a test has already stopped the display itself, so stopping twice must be
        // allowed.
        testing_support::stop_headless();
        env::set_env_defaults();
        if (saved_home_)
            setenv("HOME", saved_home_->c_str(), 1);
        else
            unsetenv("HOME");
        env::forget_home();
        fs::remove_all(home_);
    }

    void start(bool colour_display) { testing_support::start_headless("", true, colour_display); }

    fs::path file() const { return home_ / "tavik.env"; }
    void write_file(const env::env_bytes &b) const
    {
        // The stream is a temporary that closes at the end of this statement, so the bytes are on
        // disk before read_env looks for them.
        std::ofstream(file(), std::ios::binary).write(reinterpret_cast<const char *>(b.data()), b.size());
    }
    env::env_bytes file_bytes() const
    {
        std::ifstream in(file(), std::ios::binary);
        std::string all{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        env::env_bytes b{};
        EXPECT_EQ(all.size(), b.size());
        // Copies the smaller of the two sizes into a zeroed array, so a file of the wrong length
        // fails the size check above without reading or writing past an end.
        std::memcpy(b.data(), all.data(), std::min(all.size(), b.size()));
        return b;
    }

    // A record that differs from every default.
    static env::env_rec sample()
    {
        env::env_rec r;
        r.spare_setting1 = 4;
        r.spare_setting2 = 9;
        // The two maps differ in each entry, so a test can tell which one a table came from: entry
        // 1 is 0x21 here and 0x71 in the monochrome map.
        for (int i = 0; i < 16; ++i) r.colour_map[i] = static_cast<std::uint8_t>(0x20 + i);
        for (int i = 0; i < 16; ++i) r.mono_map[i] = static_cast<std::uint8_t>(0x70 | (i & 0x0F));
        r.editorname = "myeditor10";
        const char *dirs[8] = {"C:\\", "C:\\T\\EXE", "menus", "recs", "reps", "scrs", "srcs", "bats"};
        for (int n = 0; n < 8; ++n) r.directories[n] = dirs[n];
        for (int i = 0; i < 256; ++i) r.ttykeys[i] = static_cast<std::int16_t>(i + 256);
        // Breaks the pattern of i + 256, which would give 271 here, so that one key has a
        // translation of its own.
        r.ttykeys[15] = 272;
        r.spare_text = "spare";
        r.env_opts = {0, 95, 0, 0, 2, 1, 0, 2, 1, 0};
        r.env_compress = 0;
        const char *words[18] = {"Annehmen", "Abbruch", "Ende",  "Hilfe",  "Menue",     "Nein",
                                 "OK",       "Popup",   "Wahl",  "Umsch",  "Ja",        "Groesse",
                                 "Bewegen",  "Liste",   "Blatt", "Neu",    "Aufrufen",  "Weiter1234"};
        for (int n = 0; n < 18; ++n) r.words[n] = words[n];
        r.lefty_mouse = 1;
        return r;
    }

    // Shared by the tests where no usable file is found. It leaves out the colour tables and
    // ttykeys, which the missing-file test checks separately because read_env keeps what they held
    // before.
    static void expect_defaults()
    {
        EXPECT_STREQ(editorname, "");
        EXPECT_STREQ(accept_prompt, "Accept");
        EXPECT_STREQ(cont_prompt, "Continue");
        EXPECT_STREQ(dir_path(nullptr, 0), ".\\records");
        EXPECT_STREQ(dir_path(nullptr, 8), ".\\exe");
        const short opts[10] = {1, 95, 0, 0, 1, 1, 1, 0, 1, 0};
        for (int i = 0; i < 10; ++i) EXPECT_EQ(env_opts[i], opts[i]) << i;
        EXPECT_EQ(env_compress, 1);
        EXPECT_EQ(lefty_mouse, 0);
        EXPECT_EQ(env::spare_setting1(), 1);
        EXPECT_EQ(env::spare_setting2(), 7);
        EXPECT_EQ(env::spare_text(), "");
    }

    fs::path home_;
    std::optional<std::string> saved_home_;
};

}

TEST_F(EnvFile, MissingFileGivesTheDefaultsAndCreatesNothing)
{
    start(true);
    // Shows that a missing file leaves the key table alone instead of resetting it.
    ttykeys[20] = 300;   // as a program might have set it before
    read_env();
    expect_defaults();
    EXPECT_EQ(std::memcmp(colour, wexlo::dcolour, 16), 0);   // the video start-up's tables stay
    EXPECT_EQ(ttykeys[20], 300);
    EXPECT_FALSE(fs::exists(file()));
    EXPECT_TRUE(fs::is_empty(home_));
}

TEST_F(EnvFile, RecordFillsTheSettingsOnAColourDisplay)
{
    start(true);
    write_file(env::encode_env_rec(sample()));
    read_env();
    EXPECT_STREQ(editorname, "myeditor10");
    EXPECT_STREQ(accept_prompt, "Annehmen");
    EXPECT_STREQ(cont_prompt, "Weiter1234");   // ten characters, whole
    EXPECT_STREQ(dir_path("x.tbl", 0), "recs\\x.tbl");
    EXPECT_STREQ(dir_path(nullptr, 8), "C:\\T\\EXE");
    EXPECT_EQ(env_opts[4], 2);
    EXPECT_EQ(env_compress, 0);
    EXPECT_EQ(lefty_mouse, 1);
    EXPECT_EQ(ttykeys[15], 272);
    EXPECT_EQ(env::spare_setting1(), 4);
    EXPECT_EQ(env::spare_text(), "spare");
    // On a colour display the colour map becomes the drawing table and the monochrome map the
    // alternative one.
    EXPECT_EQ(colour[1], 0x21);
    EXPECT_EQ(wexlo::alt_colour[1], 0x71);
    EXPECT_TRUE(fs::exists(file()));
}

TEST_F(EnvFile, MonochromeDisplayDrawsWithTheMonochromeMap)
{
    start(false);
    env::env_rec r = sample();
    // Differs from the 0x71 of the sample, so the value found on the screen below can come only
    // from this record.
    r.mono_map[1] = 0x0F;
    write_file(env::encode_env_rec(r));
    read_env();
    EXPECT_EQ(colour[1], 0x0F);
    // The two maps change places on a monochrome display: the colour map is kept in alt_colour,
    // ready to be written back.
    EXPECT_EQ(wexlo::alt_colour[1], 0x21);
    // Follows the map through to the display: text drawn as NORMAL takes entry 1 of colour, and
    // the attribute appears on the screen after refresh_w.
    poke_w(3, 5, NORMAL, 'A');
    refresh_w();
    EXPECT_EQ(testing_support::screen_attr(3, 5), 0x0F);
}

// Written back, the record holds the colour map first on either display.
TEST_F(EnvFile, WriteStoresTheColourMapFirst)
{
    for (bool colour_display : {true, false}) {
        start(colour_display);
        write_file(env::encode_env_rec(sample()));
        read_env();
        // With the file that was read gone, the bytes compared below can come only from write_env.
        fs::remove(file());
        write_env();
        // Comparing the whole record also covers the settings that are only carried through, such
        // as the spare ones.
        EXPECT_EQ(file_bytes(), env::encode_env_rec(sample())) << "colour display " << colour_display;
        EXPECT_EQ(colour[1], colour_display ? 0x21 : 0x71);   // the tables are as they were
        // The next round needs a display of the other kind, so this one has to end first.
        testing_support::stop_headless();
    }
}

TEST_F(EnvFile, FileOfAnotherVersionIsDeletedAndTheDefaultsUsed)
{
    start(true);
    // Reading a good record first moves the settings away from their defaults. Otherwise
    // expect_defaults would pass even if the second read_env changed nothing.
    write_file(env::encode_env_rec(sample()));
    read_env();
    env::env_rec old = sample();
    old.version = 19;
    write_file(env::encode_env_rec(old));
    read_env();
    expect_defaults();
    EXPECT_FALSE(fs::exists(file()));
}

TEST_F(EnvFile, WithoutHomeTheFileInTheCurrentDirectory)
{
    start(true);
    write_file(env::encode_env_rec(sample()));
    unsetenv("HOME");
    env::forget_home();
    auto here = fs::current_path();
    // Without HOME the path is ".\\tavik.env", so the process has to stand in the directory that
    // holds the file.
    fs::current_path(home_);
    read_env();
    // Goes back before the check, because the current directory belongs to the whole process and
    // TearDown removes home_.
    fs::current_path(here);
    EXPECT_STREQ(accept_prompt, "Annehmen");
}
