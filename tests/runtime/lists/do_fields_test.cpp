// The input-sequence driver, driven through steps that answer scripted keys.
#include "wexlo.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

namespace {

// The driver do_fields gets a table of three steps that do no input of their own. Each step notes
// its number in trace and returns the next key from script, and do_fields chooses the following
// step by that key. A test therefore loads script, clears trace, runs the driver and compares both
// the order of steps and the result.
std::deque<int> script;
std::vector<int> trace;

// The step number is a template argument because the table holds plain function pointers, which
// cannot carry data.
template <int I>
int step()
{
    trace.push_back(I);
    if (script.empty()) {
        ADD_FAILURE() << "step " << I << " ran with no key left";
        // Esc makes the driver return, so a wrong order fails the test and does not loop without
        // end.
        return K_ESC;
    }
    int key = script.front();
    script.pop_front();
    return key;
}

const lst_step_fn steps[] = {step<0>, step<1>, step<2>};

struct driver_case {
    const char *what;
    std::vector<int> keys;
    std::vector<int> ran;
    int result;
};

}

TEST(DoFields, MovesByTheKeyThatEndedEachStep)
{
    const driver_case cases[] = {
        {"Enter through every step", {K_CR, K_CR, K_CR}, {0, 1, 2}, K_CR},
        {"the last step's key is the result", {K_CR, K_DOWN, 'x'}, {0, 1, 2}, 'x'},
        {"Tab on the first step runs it again", {K_TAB, K_CR, K_CR, K_CR}, {0, 0, 1, 2}, K_CR},
        {"Tab and Up go back one step", {K_CR, K_CR, K_TAB, K_UP, K_CR, K_CR, K_F10}, {0, 1, 2, 1, 0, 1, 2}, K_F10},
        {"Esc returns at once", {K_CR, K_ESC}, {0, 1}, K_ESC},
        {"Esc on the last step", {K_CR, K_CR, K_ESC}, {0, 1, 2}, K_ESC},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        script.assign(c.keys.begin(), c.keys.end());
        trace.clear();
        EXPECT_EQ(do_fields(3, steps), c.result);
        EXPECT_EQ(trace, c.ran);
        // Keys left over would mean that the driver stopped too early.
        EXPECT_TRUE(script.empty());
    }
}

TEST(DoFields, NoStepsRunsNothing)
{
    trace.clear();
    script.clear();
    EXPECT_EQ(do_fields(0, steps), 0);
    // With a count of 0 the table is not read, so it may be null.
    EXPECT_EQ(do_fields(0, nullptr), 0);
    EXPECT_TRUE(trace.empty());
}
