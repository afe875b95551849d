// Record 0 of the environment file on disk: missing, foreign, short and good files.
#include "runtime/env/env_record_file.h"
#include "runtime/platform/memory_budget.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Checks load_env_record and store_env_record on real files in a temporary directory. The
// functions get the name with a backslash, dos_path_, while the tests prepare and inspect the same
// file through path_. Loading ends in one of three ways: a record, no record, or the end of the
// program with a message. The cases that end the program, and those that change the user or the
// memory limit, run in a child process through EXPECT_EXIT, so the test itself goes on.
class EnvRecordFile : public testing::Test {
protected:
    void SetUp() override
    {
        std::string tmpl = (fs::temp_directory_path() / "envrec.XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
        path_ = dir_ / "tavik.env";
        // The functions must turn the '\' into a directory separator; taken literally, it would be
        // part of a file name beside the directory.
        dos_path_ = dir_.string() + "\\tavik.env";   // as the suite names it
    }
    void TearDown() override
    {
        platform::set_memory_left(-1);
        // A test may have taken rights away, and remove_all needs them back. The file is looked
        // for first because fs::permissions throws when it does not exist.
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
        if (fs::exists(path_)) fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir_);
    }

    void write_file(const std::vector<std::uint8_t> &bytes)
    {
        std::ofstream(path_, std::ios::binary).write(reinterpret_cast<const char *>(bytes.data()), bytes.size());
    }
    std::vector<std::uint8_t> file_bytes()
    {
        std::ifstream in(path_, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static std::vector<std::uint8_t> bytes_of(const env::env_rec &r)
    {
        env::env_bytes b = env::encode_env_rec(r);
        return {b.begin(), b.end()};
    }
    static env::env_rec sample()
    {
        env::env_rec r;
        r.editorname = "edit";
        r.directories[2] = "C:\\MENUS";
        r.words[0] = "Annehmen";
        r.env_opts[6] = 0;
        r.env_compress = 0;
        r.colour_map[1] = 0x1E;
        r.mono_map[1] = 0x07;
        r.ttykeys[15] = 272;
        r.lefty_mouse = 1;
        return r;
    }

    fs::path dir_, path_;
    std::string dos_path_;
};

}

TEST_F(EnvRecordFile, MissingFileGivesNothingAndCreatesNothing)
{
    // Captures the error output to show that a missing file is passed over without a message.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(env::load_env_record(dos_path_).has_value());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(fs::exists(path_));
    EXPECT_TRUE(fs::is_empty(dir_));
}

TEST_F(EnvRecordFile, WrittenRecordReadsBack)
{
    env::store_env_record(dos_path_, sample());
    ASSERT_EQ(fs::file_size(path_), 2048u);
    EXPECT_EQ(file_bytes(), bytes_of(sample()));
    auto r = env::load_env_record(dos_path_);
    ASSERT_TRUE(r.has_value());
    // Compares the records in encoded form, which covers each stored field at once.
    EXPECT_EQ(bytes_of(*r), bytes_of(sample()));
    EXPECT_EQ(r->words[0], "Annehmen");
    EXPECT_EQ(r->directories[2], "C:\\MENUS");
}

TEST_F(EnvRecordFile, FileOfAnotherVersionIsDeleted)
{
    // The version is a 16-bit word with the low byte first. Setting b[1] to 1 gives 0x0114, whose
    // low byte is still 20, so a check of one byte would accept it. The last two files are too
    // short to hold a version at all.
    struct { const char *what; std::vector<std::uint8_t> bytes; } cases[] = {
        {"version 19", [] { auto b = bytes_of(sample()); b[0] = 19; return b; }()},
        {"version 0x0114", [] { auto b = bytes_of(sample()); b[1] = 1; return b; }()},
        {"empty", {}},
        {"one byte", {20}},
    };
    for (auto &c : cases) {
        // Written anew for each case, since loading deletes it.
        write_file(c.bytes);
        EXPECT_FALSE(env::load_env_record(dos_path_).has_value()) << c.what;
        EXPECT_FALSE(fs::exists(path_)) << c.what;
    }
}

TEST_F(EnvRecordFile, ShortVersion20FileEndsTheProgram)
{
    auto b = bytes_of(sample());
    // The version is intact but the record is not. Such a file is kept and the program ends,
    // unlike a file of another version, which is deleted without a message.
    b.resize(100);
    write_file(b);
    EXPECT_EXIT(env::load_env_record(dos_path_), testing::ExitedWithCode(1),
                "^get_rec\\(\\): Read 100 bytes from .*tavik.env, expected 2048\n$");
    EXPECT_TRUE(fs::exists(path_));
}

TEST_F(EnvRecordFile, FileThatMayNotBeOpenedGivesTheAccessMessage)
{
    write_file(bytes_of(sample()));
    // Everyone may read the file and nobody may write it, and still the load fails: it opens the
    // file for writing too.
    fs::permissions(path_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // mkdtemp gives the directory to its owner alone, so it is opened for the child, which may run
    // as another user. The child ends with 3 if it cannot give up root, 2 if a record was loaded
    // and 0 if none was.
    fs::permissions(dir_, fs::perms::all);
    // Root opens any file: the child gives up root first.
    EXPECT_EXIT(
        {
            if (geteuid() == 0 && setuid(65534) != 0) std::exit(3);
            bool got = env::load_env_record(dos_path_).has_value();
            std::exit(got ? 2 : 0);
        },
        testing::ExitedWithCode(0), "^\\^.*tavik.env\\^ could not be accessed.\nPlease check your path and/or permissions.\n$");
    EXPECT_TRUE(fs::exists(path_));
}

TEST_F(EnvRecordFile, WritingKeepsTheRestOfALongerFile)
{
    // Longer than a record, so storing has to replace the first 2048 bytes and leave the other 952
    // without truncating the file.
    std::vector<std::uint8_t> old(3000, 0xAB);
    write_file(old);
    env::store_env_record(dos_path_, sample());
    auto now = file_bytes();
    ASSERT_EQ(now.size(), 3000u);
    EXPECT_EQ(std::vector<std::uint8_t>(now.begin(), now.begin() + 2048), bytes_of(sample()));
    EXPECT_EQ(now[2048], 0xAB);
}

TEST_F(EnvRecordFile, WritingWhereNoFileCanBeMadeDoesNothing)
{
    // The directory in between does not exist, and storing must neither create it nor complain.
    std::string nowhere = dir_.string() + "\\missing\\tavik.env";
    testing::internal::CaptureStderr();
    env::store_env_record(nowhere, sample());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(fs::is_empty(dir_));
}

TEST_F(EnvRecordFile, OutOfMemoryForTheRecord)
{
    write_file(bytes_of(sample()));
    // The limit is set inside the statement, so it holds in the child only. The file is a good
    // one, which leaves memory as the sole reason to fail.
    EXPECT_EXIT({ platform::set_memory_left(100); env::load_env_record(dos_path_); },
                testing::ExitedWithCode(255), "^\nOut of memory$");
}
