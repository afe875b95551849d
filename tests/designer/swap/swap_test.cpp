// Element lists swapped to "list%d" files while memory is short, the memory
// test that turns swapping on, and the way out when even that is not enough.
#include "tests/designer/lists/lists_fixture.h"
#include "runtime/platform/headless.h"
#include "runtime/platform/memory_budget.h"
#include "tests/runtime/chain/standin.h"

#include <array>
#include <cstdio>

// The designer table is the shared report designer's (tests/support/designer).

namespace {

using namespace designer;
using dict_files::bytes;
using testing_support::type;

// Swapping and the memory limit are program-wide state, so both are reset before and after each
// test. Tests then either set the swapping flag directly, to see the files alone, or set a limit
// and let check_memory decide.
class Swap : public ListsTest {
protected:
    void SetUp() override
    {
        ListsTest::SetUp();
        install_swap_fns();
        swap_off();
        // A negative value lifts the limit, so even a request for 100 items fits.
        platform::set_memory_left(-1);
    }
    void TearDown() override
    {
        swap_off();
        platform::set_memory_left(-1);
        ListsTest::TearDown();
    }

    // List n holds count items named "<n>-<i>".
    static void fill(int n, int count)
    {
        sel_lst(n);
        for (int i = 0; i < count; ++i)
            build_lst([]() -> void * {
                // Each build_lst call adds one item: the first call returns a record, the second
                // returns null to end the build and resets the counter for the next round. The
                // counter is static because a lambda that captures nothing is needed for a plain
                // function pointer.
                static int made = 0;
                if (made == 1) {
                    made = 0;
                    return nullptr;
                }
                ++made;
                return new_item(cur_lst);
            });
        int i = 0;
        for (lst_node *node = lst_tab[n].head; node != nullptr; node = node->next, ++i) {
            auto *e = static_cast<elemrec *>(node->data);
            set_text(e->name, std::to_string(n) + "-" + std::to_string(i));
            // Gives each item its own flag value besides its name, so a record mixed up on its way
            // through the file would show.
            e->pflags = 0x8000u + static_cast<unsigned>(i);
        }
    }
    // The expected content of a swap file: the encoded records one after another, with no header
    // or separator.
    static bytes stored(const std::vector<elemrec> &list)
    {
        bytes out;
        for (const elemrec &e : list) {
            std::array<std::uint8_t, elemrec_size> b{};
            encode(e, b);
            out.insert(out.end(), b.begin(), b.end());
        }
        return out;
    }
    bool exists(const char *name) const { return std::filesystem::exists(dir_.path / name); }
    static std::array<int, 3> state(int n)
    {
        std::array<int, 3> s{};
        get_lst_state(n, &s[0], &s[1], &s[2]);
        return s;
    }
};

TEST_F(Swap, WhileSwappingIsOffNothingGoesToDisk)
{
    fill(0, 3);
    fill(5, 2);
    sel_lst(0);
    EXPECT_EQ(names(5), (std::vector<std::string>{"5-0", "5-1"}));
    EXPECT_FALSE(exists("list0"));
    EXPECT_FALSE(exists("list5"));
    EXPECT_EQ(state(5)[0], 0);
}

TEST_F(Swap, AListLeavingTheCurrentPlaceIsWrittenAndFreedThenReadBack)
{
    fill(0, 3);
    fill(5, 2);
    sel_lst(0);
    // A copy taken while the list is in memory, because leaving it frees the nodes.
    const auto list0 = items(0);
    swapping = 1;
    sel_lst(5);
    EXPECT_EQ(lst_tab[0].head, nullptr);
    EXPECT_EQ(state(0), (std::array<int, 3>{3, 1, 1}));   // count, swapped, still in use
    EXPECT_EQ(dict_files::read(dir_.path / "list0"), stored(list0));
    const auto list5 = items(5);
    // One selection does both halves: list 5 is written out as it leaves, and list 0 is read back
    // from its file.
    sel_lst(0);
    EXPECT_EQ(items(0), list0);
    EXPECT_EQ(dict_files::read(dir_.path / "list5"), stored(list5));
    EXPECT_TRUE(exists("list0"));   // kept while swapping is on
    sel_lst(5);
    EXPECT_EQ(items(5), list5);
}

TEST_F(Swap, SelectingTheCurrentListDoesNotTouchTheDisk)
{
    fill(0, 2);
    sel_lst(0);
    swapping = 1;
    sel_lst(0);
    // Only leaving a list writes it, so choosing the current one again must neither write nor free
    // anything.
    sel_lst(0);
    EXPECT_FALSE(exists("list0"));
    EXPECT_EQ(names(0).size(), 2u);
}

TEST_F(Swap, AnEmptyListWritesNoFileAndComesBackEmpty)
{
    fill(0, 1);
    sel_lst(3);
    swapping = 1;
    // List 3 is left with swapping on, but with no items there is nothing to store. Coming back
    // must then not expect a file.
    sel_lst(0);
    EXPECT_FALSE(exists("list3"));
    EXPECT_EQ(state(3)[0], 0);
    sel_lst(3);
    EXPECT_EQ(lst_tab[3].head, nullptr);
}

TEST_F(Swap, ReadingBackAfterSwappingEndsDeletesTheFile)
{
    fill(0, 2);
    sel_lst(0);
    swapping = 1;
    sel_lst(1);
    ASSERT_TRUE(exists("list0"));
    // Turning swapping off does not fetch lists still on disk. List 0 stays in its file until it
    // is next selected, and only then is the file removed.
    swap_off();
    sel_lst(0);
    EXPECT_EQ(names(0), (std::vector<std::string>{"0-0", "0-1"}));
    EXPECT_FALSE(exists("list0"));
    // Once back, the list is in memory only: a second selection reads nothing twice.
    sel_lst(-1);
    sel_lst(0);
    EXPECT_EQ(names(0).size(), 2u);
}

TEST_F(Swap, AMissingSwapFileLeavesTheListEmpty)
{
    fill(0, 2);
    sel_lst(0);
    swapping = 1;
    sel_lst(1);
    std::filesystem::remove(dir_.path / "list0");
    sel_lst(0);
    EXPECT_EQ(lst_tab[0].head, nullptr);
}

TEST_F(Swap, ASwapFileThatCannotBeMadeEndsTheDesignerForTheFrontEnd)
{
    standin::temp_dir bin;
    standin::env_guard env;
    standin::write_program(bin.path, "tavik");
    env.path_first(bin.path);
    // A directory under that name makes opening the file fail whatever the user's permissions are.
    std::filesystem::create_directory(dir_.path / "list0");   // in the way of the swap file
    fill(0, 1);
    sel_lst(0);
    swapping = 1;
    // The statement runs in a child process, so its exit does not end the test. The expected text
    // is matched against standard error only, which is why the callback prints the screen there.
    EXPECT_EXIT(
        {
            platform::on_script_used_up([] {
                // Runs when the designer waits for a key and none is queued, which is while the
                // error message is up. The Enter then lets it go on to its exit.
                for (int r = 1; r <= 24; ++r) std::fprintf(stderr, "%s\n", testing_support::screen_row(r).c_str());
                testing_support::type("<Enter>");
            });
            sel_lst(1);
        },
        testing::ExitedWithCode(0), "error opening list file list0");
    // The record of the call is a file, so it outlives the child and can be read here. The empty
    // list means the front end was started without arguments.
    EXPECT_EQ(standin::received(bin.path, "tavik"), std::vector<std::string>{});
}

TEST_F(Swap, EnoughMemoryNeedsNoSwapping)
{
    EXPECT_EQ(lst_mem_ok(100), 1);
    EXPECT_EQ(check_memory(100, 0), 1);
    EXPECT_EQ(swapping, 0);
    // 10240 bytes stay in reserve and each item counts 480. The limit of 15040 leaves exactly 4800
    // for lists: ten items fit, while eleven would need 5280.
    platform::set_memory_left(10240 + 480 * 10);
    EXPECT_EQ(lst_mem_ok(10), 1);
    EXPECT_EQ(lst_mem_ok(11), 0);
}

TEST_F(Swap, ShortMemorySwapsEveryListButTheLast)
{
    fill(0, 4);
    fill(7, 4);
    sel_lst(0);
    // Room for 10 items once the 8 in memory have gone to disk, not before.
    platform::set_memory_left(10240 + 480 * 10);
    type("<Enter>");
    EXPECT_EQ(check_memory(10, 0), 1);
    EXPECT_EQ(swapping, 1);
    EXPECT_TRUE(exists("list0"));
    EXPECT_TRUE(exists("list7"));
    // Swapping out works by selecting the lists in turn, so the last one ends up current and stays
    // in memory.
    EXPECT_EQ(cur_lst, 19);
    sel_lst(7);
    EXPECT_EQ(names(7).size(), 4u);
}

TEST_F(Swap, TheMessagesSayWhatHappens)
{
    platform::set_memory_left(100);
    // With no key queued, waiting at the message throws, which stops the call while its text is
    // still on the screen to be checked.
    EXPECT_THROW(check_memory(1, 0), testing_support::script_used_up);
    EXPECT_TRUE(screen_shows("Insufficient Memory"));
    EXPECT_TRUE(screen_shows("Commencing Disk Swapping"));
    EXPECT_TRUE(screen_shows("Will be Slow ..."));
    // Resets the flag so that the next call begins with the first message again. One Enter then
    // passes it and the call stops at the second.
    swap_off();
    type("<Enter>");
    EXPECT_THROW(check_memory(1, 0), testing_support::script_used_up);
    EXPECT_TRUE(screen_shows("There is NOT Enough Memory for Disk Swapping !"));
    swap_off();
    type("<Enter><Enter>");
    // With mode 0 and both messages answered, the failure comes back to the caller as 0 and the
    // program goes on.
    EXPECT_EQ(check_memory(1, 0), 0);
}

// A mode of check_memory that ends the program, with the keys that answer its questions.
struct leave_case {
    int mode;
    const char *keys;
};

TEST_F(Swap, NoRoomEvenWithSwappingChainsToTheFrontEnd)
{
    standin::temp_dir bin;
    standin::env_guard env;
    standin::write_program(bin.path, "tavik");
    env.path_first(bin.path);
    // Mode 1 asks first: nothing changed, so "Exit Program ?", answered Yes.
    for (const leave_case &c : {leave_case{2, "<Enter><Enter>"}, leave_case{1, "<Enter><Enter>y"}}) {
        // Removes the record of the previous round, so that each mode has to start the front end
        // itself to pass.
        std::filesystem::remove(bin.path / "tavik.args");
        fill(0, 1);
        platform::set_memory_left(5000);   // single records still fit; ten kilobytes to spare do not
        EXPECT_EXIT(
            {
                type(c.keys);
                check_memory(1, c.mode);
            },
            testing::ExitedWithCode(0), "")
            << c.mode;
        // Read in the parent after the child has exited; the mode labels a failure.
        EXPECT_EQ(standin::received(bin.path, "tavik"), std::vector<std::string>{}) << c.mode;
    }
}

TEST_F(Swap, NoticesAlternateWhileSwappingIsOn)
{
    // The result says which notice is due, and each call flips it. Calling it while swapping is
    // off therefore still decides which text comes first later.
    const int first = swap_notice();   // off: nothing shown, but the toggle moves
    EXPECT_FALSE(screen_shows("Disk Swapping On."));
    swapping = 1;
    const int second = swap_notice();
    EXPECT_NE(first, second);
    // A nonzero result goes with "Building Painter." and zero with "Restoring Tables.", so the
    // check holds whichever state earlier calls left.
    EXPECT_TRUE(screen_shows(second ? "Building Painter." : "Restoring Tables."));
    EXPECT_TRUE(screen_shows("Please Wait ..."));
    const int third = swap_notice();
    // There are just two states, so the third call returns to the first.
    EXPECT_EQ(third, first);
    EXPECT_TRUE(screen_shows(third ? "Building Painter." : "Restoring Tables."));
}

}
