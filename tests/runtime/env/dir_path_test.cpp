// Paths in the configured directories, and where the environment file lives.
#include "runtime/env/env_path.h"
#include "runtime/env/env_settings.h"
#include "wexlo.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// Checks how dir_path joins a stored directory with the last part of a name, how file_part finds
// that part, and how env_path derives the environment file's path from HOME. The directories are
// process-wide settings, so DirPath resets them around each test, and a test replaces them by
// passing a whole record to take_settings. env_path remembers the home directory it first finds,
// so EnvPath clears that memory before and after each test and puts HOME back as it was. Inside a
// test, a change of HOME shows in the path only after forget_home.
class DirPath : public testing::Test {
protected:
    void SetUp() override { env::set_env_defaults(); }
    void TearDown() override { env::set_env_defaults(); }

    static void use_directories(std::array<std::string, 8> dirs)
    {
        env::env_rec r;
        // The slots are not in the order of the kinds that dir_path takes. Slot 0 serves kind 7,
        // slot 1 kind 8, slot 2 kind 3, slot 3 kind 0, slot 4 kind 2, slot 5 kind 1 and slot 6
        // kind 6.
        r.directories = std::move(dirs);
        env::take_settings(r);
    }
};

}

TEST_F(DirPath, EachKindNamesItsDirectory)
{
    struct { const char *name; int kind; const char *path; } cases[] = {
        {"cust.tbl", 0, ".\\records\\cust.tbl"},
        {"a.scr", 1, ".\\screens\\a.scr"},
        {"a.rpt", 2, ".\\reports\\a.rpt"},
        {"main.mnu", 3, ".\\menus\\main.mnu"},
        {"a.upd", 4, ".\\batches\\a.upd"},
        {"f.c", 5, ".\\src\\f.c"},
        {"f.c", 6, ".\\src\\f.c"},
        {"x.txt", 7, ".\\x.txt"},
        {"tavik", 8, ".\\exe\\tavik"},
        {"C:\\OLD\\DIR\\cust.tbl", 0, ".\\records\\cust.tbl"},   // only the last part of a name
        {"sub/cust.tbl", 0, ".\\records\\sub/cust.tbl"},         // '/' is no separator here
        {"dir\\", 0, ".\\records\\"},
    };
    for (auto &c : cases) EXPECT_STREQ(dir_path(c.name, c.kind), c.path) << c.name << " kind " << c.kind;
}

TEST_F(DirPath, WithoutANameGivesTheBareDirectory)
{
    // A null and an empty name both leave out the separator. A name such as "dir\\", whose last
    // part is empty, still gets one.
    EXPECT_STREQ(dir_path(nullptr, 2), ".\\reports");
    EXPECT_STREQ(dir_path("", 0), ".\\records");
    EXPECT_STREQ(dir_path(nullptr, 7), ".");
}

TEST_F(DirPath, StoredDirectoriesWithDrivesAndSlashes)
{
    use_directories({".\\", "C:\\TAVIK\\EXE\\", "/home/u/menus", "D:\\DATA\\RECORDS", "rep\\\\", "", "src/", "b"});
    EXPECT_STREQ(dir_path("tavik", 8), "C:\\TAVIK\\EXE\\tavik");           // no doubled '\'
    EXPECT_STREQ(dir_path(nullptr, 8), "C:\\TAVIK\\EXE");
    EXPECT_STREQ(dir_path("main.mnu", 3), "/home/u/menus\\main.mnu");
    EXPECT_STREQ(dir_path("C:\\X\\cust.tbl", 0), "D:\\DATA\\RECORDS\\cust.tbl");
    EXPECT_STREQ(dir_path(nullptr, 2), "rep\\");                             // one '\' removed
    // An empty directory still gets its separator, which gives "\\a.scr". With no name either, the
    // result is the empty string.
    EXPECT_STREQ(dir_path("a.scr", 1), "\\a.scr");
    EXPECT_STREQ(dir_path(nullptr, 1), "");
    // A trailing '/' does not count as a separator, so the '\' is added after it.
    EXPECT_STREQ(dir_path("f.c", 6), "src/\\f.c");
}

TEST_F(DirPath, LongNamesAreNeverCut)
{
    std::string dir = "C:\\" + std::string(124, 'd');   // 127 characters, the most a slot keeps whole
    use_directories({".\\", dir, dir, dir, dir, dir, dir, dir});
    // The whole path has 127 + 1 + 400 = 528 characters, so the result must grow with the name.
    std::string name(400, 'n');
    EXPECT_EQ(dir_path(name.c_str(), 0), dir + "\\" + name);
    EXPECT_EQ(dir_path(nullptr, 4), dir);
}

TEST_F(DirPath, EachCallOverwritesTheResult)
{
    const char *first = dir_path("a", 0);
    // The text has to be copied before the next call, because both calls return the same pointer
    // and the second replaces the text behind it.
    std::string copy = first;
    const char *second = dir_path("b", 2);
    EXPECT_EQ(copy, ".\\records\\a");
    EXPECT_EQ(first, second);
    EXPECT_STREQ(first, ".\\reports\\b");
    // A longer result may move, but the old pointer stays readable.
    std::string big(1000, 'x');
    dir_path(big.c_str(), 0);
    EXPECT_NE(std::string(first), "");
}

TEST_F(DirPath, KindOutsideTheTableIsTheCurrentDirectory)
{
    // The kinds run from 0 to 8, so 9 and -1 are the nearest values outside on either side.
    EXPECT_STREQ(dir_path("x", 9), ".\\x");
    EXPECT_STREQ(dir_path("x", -1), ".\\x");
}

TEST(FilePart, AfterTheLastBackslash)
{
    EXPECT_STREQ(file_part("C:\\A\\B\\name.rpt"), "name.rpt");
    EXPECT_STREQ(file_part("name.rpt"), "name.rpt");
    EXPECT_STREQ(file_part("a/b/name"), "a/b/name");
    EXPECT_STREQ(file_part("dir\\"), "");
    const char *p = "x\\y";
    // The result points into the argument itself: in "x\\y" the last part starts at index 2.
    EXPECT_EQ(file_part(p), p + 2);
}

namespace {

class EnvPath : public testing::Test {
protected:
    void SetUp() override
    {
        if (const char *h = std::getenv("HOME")) saved_ = h;
        env::forget_home();
    }
    void TearDown() override
    {
        if (saved_)
            setenv("HOME", saved_->c_str(), 1);
        else
            unsetenv("HOME");
        env::forget_home();
    }
    // Empty when HOME was not set at all, which TearDown restores with unsetenv; an empty HOME is
    // kept as an empty string.
    std::optional<std::string> saved_;
};

}

TEST_F(EnvPath, HomeDirectoryThenTheFileName)
{
    // A trailing '\' is not doubled, while a trailing '/' gets a '\' after it, so "/" becomes
    // "/\\tavik.env".
    struct { const char *home; const char *path; } cases[] = {
        {"/home/ann", "/home/ann\\tavik.env"},
        {"C:\\USERS\\ANN\\", "C:\\USERS\\ANN\\tavik.env"},
        {"/", "/\\tavik.env"},
    };
    for (auto &c : cases) {
        setenv("HOME", c.home, 1);
        env::forget_home();
        EXPECT_EQ(env::env_path(), c.path) << c.home;
    }
}

TEST_F(EnvPath, WithoutHomeTheCurrentDirectory)
{
    unsetenv("HOME");
    EXPECT_EQ(env::env_path(), ".\\tavik.env");
    env::forget_home();
    // An empty HOME counts the same as none.
    setenv("HOME", "", 1);
    EXPECT_EQ(env::env_path(), ".\\tavik.env");
}

TEST_F(EnvPath, HomeIsReadOnce)
{
    setenv("HOME", "/first", 1);
    EXPECT_EQ(env::env_path(), "/first\\tavik.env");
    // No forget_home follows this change, so the path still comes from the first value.
    setenv("HOME", "/second", 1);
    EXPECT_EQ(env::env_path(), "/first\\tavik.env");
}

TEST_F(EnvPath, LongHomeIsKeptWhole)
{
    std::string home = "/" + std::string(500, 'h');
    setenv("HOME", home.c_str(), 1);
    EXPECT_EQ(env::env_path(), home + "\\tavik.env");
}
