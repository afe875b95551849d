// db_status: the message of every status code in a box, nothing when quiet,
// and the way out of a failure that has no descriptor.
#include "tests/runtime/db/db_fixture.h"
#include "tests/runtime/chain/standin.h"

using namespace db_test;

namespace {

// One code handed to db_status, with the text it must put on the screen.
struct status_case {
    int code;
    std::vector<std::string> lines;   // the box's text, one entry per line; none: no box
};

// Codes -2 to -12 have a sentence of their own. Anything else that is not 0 or -1, positive codes
// included, falls back to three lines with the file name, the number and the operation that was
// passed in.
const status_case status_cases[] = {
    {0, {}},
    {-1, {}},
    {-2, {"File PARTS.DAT does not exist"}},
    {-3, {"File PARTS.DAT was not opened"}},
    {-4, {"Current Index for File PARTS.DAT has changed"}},
    {-5, {"Key value of target not found in File PARTS.DAT"}},
    {-6, {"Key value of target already exists in File PARTS.DAT"}},
    {-7, {"No prior records in PARTS.DAT"}},
    {-8, {"No more records in PARTS.DAT"}},
    {-9, {"File PARTS.DAT is locked"}},
    {-10, {"File PARTS.DAT is not locked"}},
    {-11, {"No more matches to target key in File PARTS.DAT"}},
    {-12, {"Transaction Processing error in PARTS.DAT"}},
    {-13, {"PARTS.DAT:", " Error -13", " Ret Code FIND"}},
    {-200, {"PARTS.DAT:", " Error -200", " Ret Code FIND"}},
    {7, {"PARTS.DAT:", " Error 7", " Ret Code FIND"}},
};

using Status = DbTest;

TEST_F(Status, EveryCodeButZeroAndMinusOneShowsItsMessage)
{
    for (const status_case &c : status_cases) {
        // A fresh screen for each code, so that text left from the box before cannot satisfy the
        // check.
        testing_support::stop_headless();
        testing_support::start_headless();
        // The open and the close run quiet; only the db_status call under test may show a box.
        db_quiet = 1;
        int d = open_fake();
        ASSERT_EQ(d, 0);
        db_quiet = 0;
        if (c.lines.empty()) {
            EXPECT_EQ(db_status(d, c.code, "FIND", nullptr), c.code);   // no box waits for a key
        } else {
            shows_box([&] { db_status(d, c.code, "FIND", nullptr); });
            // The border glyph in front ties the text to the left edge of the box. The fallback
            // lines bring a blank of their own, so two blanks follow the border there.
            for (const std::string &line : c.lines) EXPECT_TRUE(screen_shows("│ " + line)) << c.code << ": " << line;
        }
        db_quiet = 1;
        db_close(d);
    }
}

TEST_F(Status, QuietShowsNothingAndReturnsTheCode)
{
    int d = open_fake();
    for (const status_case &c : status_cases) EXPECT_EQ(db_status(d, c.code, "FIND", nullptr), c.code) << c.code;
    EXPECT_FALSE(screen_shows("PARTS.DAT"));
}

TEST_F(Status, ADriverErrorNamesTheOperationThatFailed)
{
    struct op_case {
        const char *entry;
        int (*run)(int, void *);
        const char *operation;
    };
    // operation is the name that the layer function itself hands on with the driver's code; it can
    // be shorter than the entry, as FRST is for first.
    const op_case cases[] = {
        {"find", db_find, "FIND"}, {"first", db_first, "FRST"}, {"last", db_last, "LAST"},
        {"next", db_next, "NEXT"}, {"prev", db_prev, "PREV"},   {"add", db_add, "ADD"},
        {"update", db_upd, "UPD"}, {"del", db_del, "DEL"},      {"lock", db_lock, "LOCK"},
    };
    for (const op_case &c : cases) {
        testing_support::stop_headless();
        testing_support::start_headless();
        db_quiet = 1;
        int d = open_fake();
        db_quiet = 0;
        // -30 has no sentence of its own, so the fallback text is shown, the only form that names
        // the operation.
        fake_driver::answers[c.entry] = {-30};
        shows_box([&] { c.run(d, buf()); });
        EXPECT_TRUE(screen_shows("│  Ret Code " + std::string(c.operation))) << c.entry;
        db_quiet = 1;
        db_close(d);
    }
}

TEST_F(Status, ADescriptorNeverOpenedIsAnsweredNotOpened)
{
    // Numbers past the table and below it. -1 is left out because db_status takes it as start-up
    // without a descriptor, which ends the program.
    for (int d : {8, 100, -2}) {
        EXPECT_EQ(db_find(d, buf()), DB_NOT_OPEN);
        EXPECT_EQ(db_key(d, 1, 0, 0), DB_NOT_OPEN);
        EXPECT_EQ(db_close(d), DB_NOT_OPEN);
        EXPECT_EQ(db_add(d, buf()), DB_NOT_OPEN);
        EXPECT_EQ(db_reserved1(d), DB_NOT_OPEN);
    }
    db_quiet = 0;
    shows_box([&] { db_next(8, buf()); });
    // No descriptor means no file name, hence the two blanks.
    EXPECT_TRUE(screen_shows("│ File  was not opened"));
}

// Descriptor -1 is the layer's own start-up: nothing is left to go on with.
TEST_F(Status, AFailureWithoutADescriptorClosesTheFilesAndChains)
{
    standin::temp_dir bin;
    standin::env_guard vars;
    vars.path_first(bin.path);
    // The program ends with 4, which tells the chain apart from a plain failure, 1, and from a
    // db_status that returned, 99.
    standin::write_program(bin.path, "tavik", 4);
    open_fake();
    open_fake("OTHER.DAT");
    EXPECT_EXIT(
        {
            db_status(-1, -20, "INIT2", "tavik");
            std::exit(99);
        },
        testing::ExitedWithCode(4), "");
    // The program was started, and without arguments.
    EXPECT_EQ(standin::received(bin.path, "tavik"), std::vector<std::string>{});

    // In the child, every open file is closed before the program goes.
    EXPECT_EXIT(
        {
            db_drivers[fake_slot].close = [](int, void *) {
                // The exit check reads the error output, so the replaced close reports there; two
                // open files must give the word twice. The table is changed in the child alone.
                std::fprintf(stderr, "closed ");
                return 0;
            };
            db_status(-1, -20, "INIT2", "tavik");
        },
        testing::ExitedWithCode(4), "^closed closed $");
}

TEST_F(Status, AFailureWithoutADescriptorOrAProgramEndsAsAFailure)
{
    // Without a program to go to, null or an empty name, the message goes to the error output and
    // the exit code is 1. The file name in it is empty.
    EXPECT_EXIT(db_status(-1, -20, "INIT2", nullptr), testing::ExitedWithCode(1), "^:\n Error -20\n Ret Code INIT2\n$");
    EXPECT_EXIT(db_status(-1, DB_NO_MORE, "INIT1", ""), testing::ExitedWithCode(1), "^No more records in \n$");
}

}

namespace {

TEST_F(Status, AKeyNotFoundIsShownUnlessQuiet)
{
    dir.write("parts.dat", bytes_of({"PEAR"}));
    int d = open_parts();
    db_key(d, by_name, DB_EXACT, 0);
    rec = bytes_of({"FIG"});
    EXPECT_EQ(db_find(d, buf()), DB_NOT_FOUND);   // quiet, as the designers run
    db_quiet = 0;
    // The failed find above left the target in the buffer, so the same search can be repeated
    // without filling it again.
    shows_box([&] { db_find(d, buf()); });
    // The message carries the name as it was given to the open, here the whole path.
    EXPECT_TRUE(screen_shows("│ Key value of target not found in File " + dir / "parts.dat"));
}

}
