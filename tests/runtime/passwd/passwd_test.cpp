// Password access: the hash functions against their published vectors, the
// password and ticket files, and checkperms as a program meets it.
#include "passwd.h"
#include "runtime/passwd/access_files.h"
#include "runtime/passwd/sha256.h"
#include "runtime/passwd/tickets.h"
#include "runtime/passwd/users.h"
#include "tests/support/screen_fixture.h"
#include "tests/support/temp_dir.h"
#include "runtime/platform/clock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include <sys/wait.h>
#include <unistd.h>

using namespace passwd;

namespace {

std::string hex(const digest &d) { return to_hex(d.data(), d.size()); }

// Gives a test its own empty home directory, so the project files that setperms and issue_ticket
// make, such as ledger.pwd and ledger.tkt for project LEDGER, land there and never touch the real
// user's files. The file names are the project name in lower case.
class Access : public testing_support::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        const char *h = std::getenv("HOME");
        // getenv returns null when HOME is unset, and a std::string must not be built from null.
        old_home_ = h ? h : "";
        setenv("HOME", home_.path.c_str(), 1);
    }
    void TearDown() override
    {
        setenv("HOME", old_home_.c_str(), 1);
        // gtest runs TearDown even when an ASSERT has ended the test early, so a clock pinned by
        // one test can't leak into the next.
        platform::clear_test_clock();
        ScreenTest::TearDown();
    }
    temp_dir home_;
    std::string old_home_;
};

}

TEST(Hashes, PublishedVectors)
{
    EXPECT_EQ(hex(sha256_of("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(hex(sha256_of("")), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    // These 56 bytes, with the end bit and the 8-byte length, no longer fit in one 64-byte block,
    // so the padding has to spill into a second one.
    EXPECT_EQ(hex(sha256_of("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    EXPECT_EQ(hex(hmac_sha256(std::string(20, '\x0b'), "Hi There")),
              "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7");
    // The 131-byte key is longer than the 64-byte block of SHA-256, so HMAC must first hash it
    // down to 32 bytes; the 20-byte key above is used as it is.
    EXPECT_EQ(hex(hmac_sha256(std::string(131, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First")),
              "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54");
    // Asking for 64 bytes takes two 32-byte output blocks, so the block counter is tested as well
    // as the first block. With one iteration nothing is chained yet; the 80000 iterations below
    // cover that.
    auto k = pbkdf2_sha256("passwd", "salt", 1, 64);
    EXPECT_EQ(to_hex(k.data(), k.size()),
              "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
              "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783");
    k = pbkdf2_sha256("Password", "NaCl", 80000, 64);
    EXPECT_EQ(to_hex(k.data(), k.size()),
              "4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56"
              "a1d425a1225833549adb841b51c9b3176a272bdebba1d078478f62b397f33c8d");
}

TEST(Hashes, CompareWholeStrings)
{
    // The cases differ in the last byte, in length with a common start, and in one side being
    // empty. A compare that stopped at the shorter string would pass "abc" against "ab".
    EXPECT_TRUE(same_bytes("abc", "abc"));
    EXPECT_FALSE(same_bytes("abc", "abd"));
    EXPECT_FALSE(same_bytes("abc", "ab"));
    EXPECT_FALSE(same_bytes("", "a"));
}

TEST_F(Access, PasswordFileHoldsSaltedHashesOnly)
{
    ASSERT_EQ(setperms("LEDGER", "anna", "s3cret!", 7), 0);
    ASSERT_EQ(setperms("LEDGER", "bob", "s3cret!", 1), 0);
    const std::string file = home_.read("ledger.pwd");
    // The search leaves off the final "!", so a stored password that lost its last character would
    // be caught too.
    EXPECT_EQ(file.find("s3cret"), std::string::npos);
    auto lines = read_lines(home_ / "ledger.pwd");
    ASSERT_TRUE(lines);
    // A line is name:permissions:iterations:salt:hash, one for a user, and here in the order the
    // users were added.
    ASSERT_EQ(lines->size(), 2u);
    auto a = split((*lines)[0], ':'), b = split((*lines)[1], ':');
    ASSERT_EQ(a.size(), 5u);
    EXPECT_EQ(a[0], "anna");
    EXPECT_EQ(a[1], "7");
    // The iteration count is kept in the line itself, beside the salt, so both values needed to
    // repeat the derivation come from the file.
    EXPECT_EQ(a[2], std::to_string(pbkdf2_iterations));
    EXPECT_EQ(a[3].size(), 32u);   // 16 random bytes of salt
    EXPECT_NE(a[3], b[3]);
    EXPECT_NE(a[4], b[4]);         // one password, two hashes

    // The result is an optional: a match gives the stored permissions, a refusal gives an empty
    // value. That keeps a user whose permissions are 0 apart from one who is refused.
    EXPECT_EQ(check_password("LEDGER", "anna", "s3cret!"), 7u);
    EXPECT_FALSE(check_password("LEDGER", "anna", "s3cret"));
    EXPECT_FALSE(check_password("LEDGER", "carl", "s3cret!"));
    // A project without a password file refuses the user just as a wrong password does.
    EXPECT_FALSE(check_password("OTHER", "anna", "s3cret!"));

    // setperms on a known user rewrites both the password and the permissions; a null password
    // takes the user out. Bob's check at the end shows that neither step disturbs another user's
    // line.
    ASSERT_EQ(setperms("LEDGER", "anna", "new one", 3), 0);   // replaced
    EXPECT_EQ(check_password("LEDGER", "anna", "new one"), 3u);
    ASSERT_EQ(setperms("LEDGER", "anna", nullptr, 0), 0);     // removed
    EXPECT_FALSE(check_password("LEDGER", "anna", "new one"));
    EXPECT_EQ(check_password("LEDGER", "bob", "s3cret!"), 1u);

    // A colon in the user id would add a sixth field to the line, and the project name becomes
    // part of a file name, so one with a path in it could reach outside the home directory. Both
    // give -1.
    EXPECT_EQ(setperms("LEDGER", "a:b", "x", 0), -1);
    EXPECT_EQ(setperms("../x", "anna", "x", 0), -1);
}

TEST_F(Access, TicketsAreTheUsersWhileTheirProgramRuns)
{
    // The clock is pinned so that the ticket's age below is exact: issued at 09:00:00, it is still
    // good at 20:59:00, after 11 h 59 min, and refused at 21:00:01, one second past 12 hours.
    platform::set_test_clock({2024, 1, 3, 9, 0, 0});
    auto t = issue_ticket("LEDGER", "anna", 5);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->rfind("tkt-", 0), 0u);
    // checkperms hands a ticket on in the password buffer of PWDARLEN characters, so its length
    // must leave room for the terminator.
    EXPECT_LT(t->size(), static_cast<std::size_t>(PWDARLEN));
    EXPECT_EQ(home_.read("ledger.tkt").find(t->substr(4)), std::string::npos);   // only its hash is kept
    EXPECT_EQ(accept_ticket("LEDGER", "anna", *t), 5u);
    // A ticket is bound to the user it was issued to; the right ticket under another name is
    // refused.
    EXPECT_FALSE(accept_ticket("LEDGER", "bob", *t));
    std::string other = *t;
    // Changes one digit at the end, picking '1' where it is already '0', so the altered ticket
    // differs from the real one whatever was drawn.
    other.back() = other.back() == '0' ? '1' : '0';
    EXPECT_FALSE(accept_ticket("LEDGER", "anna", other));

    platform::set_test_clock({2024, 1, 3, 20, 59, 0});
    EXPECT_EQ(accept_ticket("LEDGER", "anna", *t), 5u);
    platform::set_test_clock({2024, 1, 3, 21, 0, 1});
    EXPECT_FALSE(accept_ticket("LEDGER", "anna", *t));   // 12 hours on
}

TEST_F(Access, ATicketDiesWithItsProgram)
{
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    // The ticket has to come from a process that is gone by the time it is checked, so a child
    // issues it and sends it back through the pipe. It is far younger than 12 hours, which leaves
    // the dead process as the reason for the refusal.
    pid_t pid = fork();
    if (pid == 0) {
        auto t = issue_ticket("LEDGER", "anna", 2);
        // If no ticket was issued nothing is written, read returns 0 and the ASSERT_GT below
        // fails, so the test can't pass on an empty ticket.
        std::string s = t ? *t : "";
        (void)!write(fds[1], s.data(), s.size());
        // _exit skips the destructors and exit handlers that the child inherited, among them those
        // that would clean up the parent's test state.
        _exit(0);
    }
    // While the parent holds its own write end open, read would wait for ever if the child wrote
    // nothing.
    close(fds[1]);
    // Zeroed and read one byte short, so the text is always terminated.
    char buf[64] = {};
    ssize_t n = read(fds[0], buf, sizeof buf - 1);
    close(fds[0]);
    // An ended child still holds its process id until it is waited for, so this must come before
    // the ticket is checked.
    waitpid(pid, nullptr, 0);
    ASSERT_GT(n, 0);
    EXPECT_FALSE(accept_ticket("LEDGER", "anna", buf));
}

TEST_F(Access, CheckpermsAsksAndHandsOnATicket)
{
    ASSERT_EQ(setperms("LEDGER", "anna", "s3cret!", 9), 0);
    char user[NAMEARLEN], pass[PWDARLEN];
    char prog[] = "menu";
    char *argv[] = {prog, nullptr};
    // type queues the keys that checkperms reads when it asks, the user id first and then the
    // password, so it has to come before the call.
    testing_support::type("anna<Enter>s3cret!<Enter>");
    EXPECT_EQ(checkperms("LEDGER", 1, argv, user, pass), 9u);
    EXPECT_STREQ(user, "anna");
    EXPECT_EQ(std::string(pass).rfind("tkt-", 0), 0u);
    EXPECT_EQ(std::string(pass).find("s3cret"), std::string::npos);

    // The next program gets the user id and the ticket, and is not asked.
    char *next[] = {prog, user, pass, nullptr};
    // Separate buffers, because user and pass are the arguments of this second call and are
    // compared with its results afterwards.
    char user2[NAMEARLEN], pass2[PWDARLEN];
    EXPECT_EQ(checkperms("LEDGER", 3, next, user2, pass2), 9u);
    EXPECT_STREQ(user2, "anna");
    EXPECT_STREQ(pass2, pass);
}

TEST_F(Access, AWrongPasswordEndsTheProgram)
{
    ASSERT_EQ(setperms("LEDGER", "anna", "s3cret!", 9), 0);
    char user[NAMEARLEN], pass[PWDARLEN];
    // forged has the form of a ticket, but this test has issued none, so there is nothing it could
    // match.
    char prog[] = "menu", anna[] = "anna", forged[] = "tkt-00000000000000000000000000000000";
    char *argv[] = {prog, nullptr};
    char *ticket_argv[] = {prog, anna, forged, nullptr};
    // EXPECT_EXIT runs its statement in a child process, so the exit inside checkperms doesn't end
    // the test run. The keys are typed inside the statement so that they are used up there.
    EXPECT_EXIT(
        {
            testing_support::type("anna<Enter>guess<Enter><Enter>");
            checkperms("LEDGER", 1, argv, user, pass);
        },
        testing::ExitedWithCode(1), "");
    EXPECT_EXIT(
        {
            testing_support::type("<Enter>");
            checkperms("LEDGER", 3, ticket_argv, user, pass);
        },
        testing::ExitedWithCode(1), "");
    EXPECT_EXIT(
        {
            testing_support::type("<Enter>");
            checkperms("../etc", 1, argv, user, pass);
        },
        testing::ExitedWithCode(1), "");
}

TEST_F(Access, MenuPasswdMakesTheFileFromStandardInput)
{
    const std::string tool = std::string(WEXLO_BINARY_DIR) + "/programs/menu-passwd";
    const std::string run = "HOME='" + home_.path.string() + "' '" + tool + "'";
    // The shell's printf turns \n into the line end. The tool takes one line as the password,
    // keeps the blank inside it and leaves the line end out, as the check below shows.
    EXPECT_EQ(std::system(("printf 'pass word\\n' | " + run + " LEDGER anna 12").c_str()), 0);
    EXPECT_EQ(check_password("LEDGER", "anna", "pass word"), 12u);
    // With no line on standard input there is no password to store, and the tool must fail instead
    // of storing an empty one.
    EXPECT_NE(std::system((run + " LEDGER anna 12 < /dev/null 2>/dev/null").c_str()), 0);
    EXPECT_EQ(std::system((run + " -d LEDGER anna").c_str()), 0);
    EXPECT_FALSE(check_password("LEDGER", "anna", "pass word"));
}

namespace {

// The tool's exit status, or -1 when it did not end by a normal exit, and what it wrote to
// standard error.
struct tool_run {
    int status;
    std::string err;
};

// menu-passwd with HOME at the test's home, password lines on standard input.
tool_run menu_passwd(const temp_dir &home, const std::string &args, const std::string &input = "pass word\n")
{
    home.write("stdin", input);
    const std::string tool = std::string(WEXLO_BINARY_DIR) + "/programs/menu-passwd";
    // args goes to the shell unquoted so that it splits into separate arguments; an argument
    // holding a blank must bring its own quotes, as "' 5'" does below. The paths are quoted here.
    const std::string cmd = "HOME='" + home.path.string() + "' '" + tool + "' " + args + " < '" + (home / "stdin") +
                            "' 2> '" + (home / "stderr") + "'";
    const int st = std::system(cmd.c_str());
    // Both helper files are removed again, which leaves just the tool's own files in the home
    // directory.
    std::filesystem::remove(home.path / "stdin");
    // system returns a wait status, not the exit code: an exit with 2 has to be unpacked by
    // WEXITSTATUS before it can be compared with 2.
    tool_run r{WIFEXITED(st) ? WEXITSTATUS(st) : -1, home.read("stderr")};
    std::filesystem::remove(home.path / "stderr");
    return r;
}

}

TEST_F(Access, MenuPasswdTakesOnlyPermissionsAnUnsignedIntHolds)
{
    // The refused forms are ones that a plain strtoul would let through or cut: a sign, a leading
    // blank, trailing letters, or a value too large. 4294967296 is one past the largest 32-bit
    // value and would wrap to 0. Decimal and 0x forms are taken, so "0x10" is stored as 16.
    struct perms_case {
        const char *perms;
        int status;
        std::optional<unsigned> stored;
    } cases[] = {
        {"99999999999", 2, std::nullopt},
        {"-1", 2, std::nullopt},   // would be every bit
        {"4294967296", 2, std::nullopt},
        {"+5", 2, std::nullopt},
        {"' 5'", 2, std::nullopt},
        {"12x", 2, std::nullopt},
        {"0x", 2, std::nullopt},
        {"4294967295", 0, 4294967295u},
        {"0x10", 0, 16u},
        {"0", 0, 0u},
    };
    for (const perms_case &c : cases) {
        SCOPED_TRACE(c.perms);
        // Without this a user stored by an earlier case would still be there, and a refused case
        // would find a password that it did not store.
        std::filesystem::remove(home_.path / "ledger.pwd");
        const tool_run r = menu_passwd(home_, std::string("LEDGER anna ") + c.perms);
        EXPECT_EQ(r.status, c.status) << r.err;
        if (c.status == 2) {
            EXPECT_NE(r.err.find("PERMS must be a number from 0 to 4294967295"), std::string::npos) << r.err;
            EXPECT_FALSE(std::filesystem::exists(home_.path / "ledger.pwd"));
        }
        // For a refused case stored is empty, so the user must be unknown; for "0" it holds 0,
        // which is a user with no permission bits.
        EXPECT_EQ(check_password("LEDGER", "anna", "pass word"), c.stored);
    }
}

TEST_F(Access, MenuPasswdDeleteSaysWhenNothingIsRemoved)
{
    // No password file at all: nothing is made.
    tool_run r = menu_passwd(home_, "-d LEDGER anna");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("anna is not a user of project LEDGER: nothing removed"), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(home_.path / "ledger.pwd"));

    ASSERT_EQ(menu_passwd(home_, "LEDGER anna 12").status, 0);
    // The whole file is compared, so a failed delete may not rewrite or reorder a line either.
    const std::string before = home_.read("ledger.pwd");
    r = menu_passwd(home_, "-d LEDGER carl");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("carl is not a user of project LEDGER"), std::string::npos) << r.err;
    EXPECT_EQ(home_.read("ledger.pwd"), before);
    // For a removal setperms tells three results apart: 0 for removed, 1 for no such user, and -1
    // for names it refuses.
    EXPECT_EQ(setperms("LEDGER", "carl", nullptr, 0), 1);

    r = menu_passwd(home_, "-d LEDGER anna");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // Removing the last user leaves an empty file in place. The second delete then covers that
    // state, unlike the first one in this test, which had no file.
    EXPECT_EQ(home_.read("ledger.pwd"), "");
    EXPECT_EQ(menu_passwd(home_, "-d LEDGER anna").status, 1);
}

TEST_F(Access, StoredPermissionsOutOfRangeMakeALineDamaged)
{
    for (const char *bad : {"-1", "99999999999", "+7", ""}) {
        SCOPED_TRACE(bad);
        std::filesystem::remove(home_.path / "ledger.pwd");
        // Starts from a real line with a working salt and hash and swaps just the permissions
        // field, so the password itself would still match and the refusal can come from that field
        // alone.
        ASSERT_EQ(setperms("LEDGER", "anna", "s3cret!", 7), 0);
        auto lines = read_lines(home_ / "ledger.pwd");
        ASSERT_TRUE(lines && lines->size() == 1u);
        auto f = split((*lines)[0], ':');
        f[1] = bad;
        home_.write("ledger.pwd", f[0] + ":" + f[1] + ":" + f[2] + ":" + f[3] + ":" + f[4] + "\n");
        EXPECT_FALSE(check_password("LEDGER", "anna", "s3cret!"));
    }
}

TEST_F(Access, CheckpermsRefusesFilesOthersMayWrite)
{
    ASSERT_EQ(setperms("LEDGER", "anna", "s3cret!", 9), 0);
    char user[NAMEARLEN], pass[PWDARLEN];
    char prog[] = "menu";
    char *argv[] = {prog, nullptr};
    const std::filesystem::path pwd = home_.path / "ledger.pwd", tkt = home_.path / "ledger.tkt";
    using std::filesystem::perms;
    struct mode_case {
        const char *what;
        std::filesystem::path file;
        perms mode;
    } refused[] = {
        {"password file, group", pwd, perms::owner_read | perms::owner_write | perms::group_write},
        {"password file, others", pwd, perms::owner_read | perms::owner_write | perms::others_write},
        {"ticket file, others", tkt, perms::owner_read | perms::owner_write | perms::others_write},
    };
    // permissions throws for a file that doesn't exist, so an empty ticket file is made before its
    // mode is changed.
    home_.write("ledger.tkt", "");
    for (const mode_case &c : refused) {
        SCOPED_TRACE(c.what);
        std::filesystem::permissions(c.file, c.mode);
        // The password typed is the right one, which leaves the file's mode as the reason to
        // refuse. If checkperms returned after all, exit(0) would end the child with the wrong
        // code and the test would fail.
        EXPECT_EXIT(
            {
                testing_support::type("anna<Enter>s3cret!<Enter><Enter>");
                checkperms("LEDGER", 1, argv, user, pass);
                std::exit(0);
            },
            testing::ExitedWithCode(1), "");
        // Puts the file back to owner only, so the next case meets a single file with a bad mode.
        std::filesystem::permissions(c.file, perms::owner_read | perms::owner_write);
    }
    // Readable by others is not writable by them.
    std::filesystem::permissions(pwd, perms::owner_read | perms::owner_write | perms::group_read | perms::others_read);
    testing_support::type("anna<Enter>s3cret!<Enter>");
    EXPECT_EQ(checkperms("LEDGER", 1, argv, user, pass), 9u);
}
