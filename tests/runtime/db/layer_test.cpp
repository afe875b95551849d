// The layer over a driver: descriptors, lock retries, the after-access hook,
// the hooks passed through, and start-up once with its two names.
#include "tests/runtime/db/db_fixture.h"

using namespace db_test;

namespace {

using Layer = DbTest;

// One row drives one call: retries goes to db_key, locked fills the fake driver's answers, and
// calls and code are what must come out. calls counts entries into the driver, the first try
// included.
struct retry_case {
    int retries;
    int locked;     // answers of DB_LOCKED before the driver gives 0
    int calls;
    int code;
};

// A positive count is the total number of tries, not of extra ones, so 0 and 1 both give a single
// call. With {3, 2, 3, 0} two calls find the record locked and the third, the last one allowed,
// succeeds; with {3, 5, 3, DB_LOCKED} the third is still locked and that answer goes back. A
// negative count goes on until the driver answers something else: 6 locked answers make 7 calls.
const retry_case retry_cases[] = {
    {0, 3, 1, DB_LOCKED}, {1, 3, 1, DB_LOCKED}, {3, 5, 3, DB_LOCKED},
    {3, 2, 3, 0},         {5, 0, 1, 0},         {-1, 6, 7, 0},
};

TEST_F(Layer, ALockedRecordIsTriedAsOftenAsTheRetryCountAllows)
{
    // entry is the name under which the fake driver queues answers and counts calls; run is the
    // layer function that must reach that entry.
    struct op { const char *entry; int (*run)(int, void *); };
    const op ops[] = {{"find", db_find}, {"first", db_first}, {"last", db_last},
                      {"next", db_next}, {"prev", db_prev},   {"lock", db_lock}};
    int d = open_fake();
    for (const op &o : ops)
        for (const retry_case &c : retry_cases) {
            // The count is checked per case, so calls and leftover answers of the case before must
            // go first.
            fake_driver::reset();
            // The parentheses build c.locked copies of DB_LOCKED; braces would make a list of two
            // numbers instead.
            fake_driver::answers[o.entry] = std::deque<int>(static_cast<std::size_t>(c.locked), DB_LOCKED);
            db_key(d, 1, DB_AT_LEAST, c.retries);
            EXPECT_EQ(o.run(d, buf()), c.code) << o.entry << " retries " << c.retries;
            EXPECT_EQ(fake_driver::count(o.entry), c.calls) << o.entry << " retries " << c.retries;
        }
}

TEST_F(Layer, WritesAreNeverRetriedAndTheAfterHookAlwaysRuns)
{
    struct op { const char *entry; int (*run)(int, void *); };
    const op ops[] = {{"add", db_add}, {"update", db_upd}, {"del", db_del}};
    int d = open_fake();
    // The endless setting is the harshest one here: a write that took part in retries would run on
    // past its first locked answer.
    db_key(d, 1, DB_AT_LEAST, -1);
    for (const op &o : ops)
        for (int answer : {int{DB_LOCKED}, int{DB_ERROR}, 0}) {
            fake_driver::reset();
            // The answer is queued twice so that a retry would show: after two DB_LOCKED the third
            // call would give 0, and the entry would stand in the log three times.
            fake_driver::answers[o.entry] = {answer, answer};
            EXPECT_EQ(o.run(d, buf()), answer) << o.entry;
            // One entry and then "after" proves both halves: a single driver call, and the hook
            // running behind a failed write as well as a good one.
            EXPECT_EQ(fake_driver::log, (std::vector<std::string>{o.entry, "after"})) << o.entry << " " << answer;
        }
}

// Whether retries are endless is one setting shared by the descriptors, while a plain count
// belongs to its own descriptor. Both directions are tried: b switches the endless retries of a
// off, then on.
TEST_F(Layer, TheLastDbKeyDecidesEndlessRetriesForEveryDescriptor)
{
    int a = open_fake(), b = open_fake("OTHER.DAT");
    db_key(a, 1, DB_AT_LEAST, -1);
    db_key(b, 1, DB_AT_LEAST, 0);
    fake_driver::answers["find"] = {DB_LOCKED, DB_LOCKED};
    // a was given -1, but the later call for b took the endless setting away, so a single locked
    // answer comes straight back.
    EXPECT_EQ(db_find(a, buf()), DB_LOCKED);
    EXPECT_EQ(fake_driver::count("find"), 1);

    db_key(a, 1, DB_AT_LEAST, 2);
    db_key(b, 1, DB_AT_LEAST, -1);
    // This clears the fake driver only; the retry settings made by the two db_key calls above stay
    // in the layer.
    fake_driver::reset();
    fake_driver::answers["find"] = {DB_LOCKED, DB_LOCKED, DB_LOCKED, DB_LOCKED};
    EXPECT_EQ(db_find(a, buf()), 0);
    // Four locked answers and the 0 after them make five calls, where the count of 2 held by a
    // would have stopped after two.
    EXPECT_EQ(fake_driver::count("find"), 5);
}

TEST_F(Layer, DbKeySetsKeyModeAndRetriesAndAnswersWithTheHook)
{
    int d = open_fake();
    db_quiet = 0;   // the hook's answer is passed back without a message
    fake_driver::answers["select_key"] = {DB_INDEX_CHANGED};
    EXPECT_EQ(db_key(d, 3, DB_PARTIAL, 4), DB_INDEX_CHANGED);
    // Keys are numbered from 1 by the caller and from 0 in the descriptor, so key 3 is stored as
    // 2. The three values are stored even though the hook answers with a nonzero code.
    EXPECT_EQ(db_files[d].key, 2);
    EXPECT_EQ(db_files[d].mode, DB_PARTIAL);
    EXPECT_EQ(db_files[d].retries, 4);
}

TEST_F(Layer, ReservedHooksPassTheirAnswerThrough)
{
    int d = open_fake();
    db_quiet = 0;
    fake_driver::answers["reserved1"] = {-40};
    fake_driver::answers["reserved2"] = {17};
    fake_driver::answers["reserved4"] = {DB_NO_MORE};
    EXPECT_EQ(db_reserved1(d), -40);
    EXPECT_EQ(db_reserved2(d), 17);
    // Nothing was queued for reserved3, so the fake driver's plain 0 comes through.
    EXPECT_EQ(db_reserved3(d), 0);
    EXPECT_EQ(db_reserved4(d), DB_NO_MORE);
    // The log still holds the two entries of the open, as there was no reset. No "after" follows
    // the reserved hooks, unlike the writes.
    EXPECT_EQ(fake_driver::log, (std::vector<std::string>{"open_name", "open", "reserved1", "reserved2", "reserved3",
                                                          "reserved4"}));
}

TEST_F(Layer, OpenFillsTheDescriptor)
{
    db_files[0].mode = DB_EXACT;   // left by a file this descriptor held before
    db_files[0].retries = 9;
    int d = open_fake("STOCK.DAT");
    // The stale values were put into descriptor 0, so the test means something only if the open
    // takes that one.
    ASSERT_EQ(d, 0);
    const dbfile &f = db_files[d];
    EXPECT_TRUE(f.in_use);
    EXPECT_EQ(f.driver, fake_slot);
    // Index 0 is key 1 in the numbering of db_key.
    EXPECT_EQ(f.key, 0);
    EXPECT_EQ(f.mode, DB_AT_LEAST);
    EXPECT_EQ(f.retries, 0);
    EXPECT_EQ(f.reclen, part_len);
    EXPECT_EQ(f.nfields, 6);
    EXPECT_EQ(f.nkeys, 8);
    EXPECT_EQ(f.keys, part_keys);
    EXPECT_EQ(f.fields, part_fields);
    EXPECT_STREQ(f.name, "STOCK.DAT");
    EXPECT_EQ(fake_driver::texts, std::vector<std::string>{"STOCK.DAT"});
    EXPECT_EQ(fake_driver::log, (std::vector<std::string>{"open_name", "open"}));
}

TEST_F(Layer, ANinthOpenFileIsRefusedWithItsMessage)
{
    // Descriptors are handed out from 0 upwards, the lowest free one first.
    for (int n = 0; n < DB_FILES; ++n) ASSERT_EQ(open_fake(), n);
    shows_box([&] { open_fake(); });   // shown even when quiet
    EXPECT_TRUE(screen_shows("│ Maximum number of open files exceeded"));
    // The next refusal shows its box again, so the key that dismisses it is typed beforehand.
    testing_support::type("<Enter>");
    EXPECT_EQ(open_fake(), -1);
    db_close(5);
    // Descriptor 5 is the only free one after the close, so it must come back.
    EXPECT_EQ(open_fake(), 5);
}

TEST_F(Layer, ADescriptorWhoseOpenFailedIsFreeAgain)
{
    // Only one answer is queued, so the second open below succeeds and can show that descriptor 0
    // was given back.
    fake_driver::answers["open"] = {-33};
    EXPECT_EQ(open_fake(), -33);
    EXPECT_FALSE(db_files[0].in_use);
    EXPECT_EQ(open_fake(), 0);
}

// A descriptor is released only once the driver has closed its file, which lets the caller try the
// close again.
TEST_F(Layer, ACloseThatFailsKeepsTheDescriptor)
{
    int d = open_fake();
    fake_driver::answers["close"] = {-21};
    EXPECT_EQ(db_close(d), -21);
    EXPECT_TRUE(db_files[d].in_use);
    EXPECT_EQ(db_close(d), 0);
    EXPECT_FALSE(db_files[d].in_use);
}

TEST_F(Layer, AnEmptyDriverSlotEndsTheProgram)
{
    for (int slot : {3, 0, DB_DRIVERS + 1, -1}) {
        // The exit happens in a child process, so the loop goes on with the next slot. The anchors
        // in the pattern make the message the whole of the error output.
        EXPECT_EXIT(db_open("X.DAT", 10, part_keys, part_fields, 0, slot), testing::ExitedWithCode(1),
                    "^Database indirection tables not loaded\n$")
            << slot;
        EXPECT_EXIT(db_init(nullptr, nullptr, nullptr, slot), testing::ExitedWithCode(1),
                    "^Database indirection tables not loaded\n$");
    }
    reg_seqdrv(DB_DRIVERS + 1);   // no slot past the table is written
    reg_seqdrv(0);
    // Slot numbers index the table directly and start at 1, so entry 0 must stay empty after a
    // registration for slot 0.
    EXPECT_EQ(db_drivers[0].init, nullptr);
}

TEST_F(Layer, StartUpRunsOnceUntilTheLastFileIsClosed)
{
    char arg[] = "argument";
    EXPECT_EQ(db_init(arg, "first-name-longer-than-19", "second", fake_slot), 0);
    // The first name is cut to 19 characters, which ends it at "longer-t". The names reach the
    // driver before the start-up argument does.
    EXPECT_EQ(fake_driver::texts, (std::vector<std::string>{"first-name-longer-t|second", "argument"}));
    EXPECT_EQ(fake_driver::log, (std::vector<std::string>{"set_names", "init"}));
    EXPECT_EQ(db_init(arg, "a", "b", fake_slot), 0);
    EXPECT_EQ(fake_driver::count("init"), 1);

    int d = open_fake();
    // With a file open the driver counts as started, so this call has nothing to do.
    EXPECT_EQ(db_init(arg, "a", "b", fake_slot), 0);
    db_close(d);   // no file left open: the next db_init starts the driver again
    fake_driver::reset();
    EXPECT_EQ(db_init(arg, "a", "b", fake_slot), 0);
    EXPECT_EQ(fake_driver::log, std::vector<std::string>{"init"});   // the names went once
}

// The names go to the driver as a pair; with the second one null, set_names is skipped altogether.
TEST_F(Layer, StartUpWithoutNamesOnlyStartsTheDriver)
{
    EXPECT_EQ(db_init(nullptr, "only one", nullptr, fake_slot), 0);
    EXPECT_EQ(fake_driver::log, std::vector<std::string>{"init"});
}

TEST_F(Layer, AFailedStartUpEndsTheProgramWithItsMessage)
{
    fake_driver::answers["set_names"] = {-50};
    EXPECT_EXIT(db_init(nullptr, "a", "b", fake_slot), testing::ExitedWithCode(1), "Ret Code INIT1");
    // The child used up only its own copy of the queue, so -50 is still waiting here and would
    // stop the next start-up before it reached init.
    fake_driver::answers["set_names"] = {};
    fake_driver::answers["init"] = {DB_NO_FILE};
    // The two blanks after "File" surround an empty name, since start-up has no descriptor to take
    // one from.
    EXPECT_EXIT(db_init(nullptr, "a", "b", fake_slot), testing::ExitedWithCode(1), "^File  does not exist\n$");
}

TEST_F(Layer, StartUpLeavesAFileOpenedBeforeItOpen)
{
    write_parts({bytes_of({"KEPT"})});
    int d = open_parts();
    EXPECT_EQ(db_init(nullptr, nullptr, nullptr, 1), 0);
    EXPECT_TRUE(db_files[d].in_use);
    EXPECT_EQ(db_first(d, buf()), 0);
    EXPECT_EQ(name_in(rec), "KEPT");
    // A different number shows that d is still taken and was not handed out twice.
    EXPECT_NE(open_parts(), d);
}

}
