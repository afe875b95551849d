// The last-resort exit and the allocator.
#include "wexlo.h"
#include "runtime/platform/memory_budget.h"

#include <gtest/gtest.h>

TEST(Fatal, PrintsMessageAndExitsWithStatus1)
{
    // The exit happens in a child process whose error output is matched; the anchors allow nothing
    // before or after the message.
    EXPECT_EXIT(fatal("Cannot read %s", "x.rpt"), testing::ExitedWithCode(1), "^Cannot read x.rpt\n$");
}

TEST(Xalloc, ReturnsZeroFilledBytes)
{
    auto *p = static_cast<unsigned char *>(xalloc(4096));
    for (int i = 0; i < 4096; ++i) ASSERT_EQ(p[i], 0) << i;
    free(p);
}

TEST(Xalloc, ExitsWith255WhenMemoryRunsOut)
{
    // One byte over the budget is enough. The budget is set inside the child, so the parent keeps
    // its own.
    EXPECT_EXIT({ platform::set_memory_left(100); xalloc(101); }, testing::ExitedWithCode(255), "^\nOut of memory$");
}

TEST(MemLeft, ReportsTheBudgetTestsSet)
{
    platform::set_memory_left(5000);
    EXPECT_EQ(mem_left(), 5000);
    // A negative figure lifts the budget, so later tests do not inherit the 5000.
    platform::set_memory_left(-1);
    EXPECT_GT(mem_left(), 100000);
}

TEST(Allocation, FailedLibraryAllocationEndsLikeXalloc)
{
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address sanitizer's allocator reports huge requests itself";
#else
    // The volatile pointer keeps the compiler from dropping an allocation whose result is unused;
    // 1 << 46 bytes is 64 TiB.
    EXPECT_EXIT({ void *volatile p = ::operator new(static_cast<std::size_t>(1) << 46); (void)p; },
                testing::ExitedWithCode(255), "Out of memory");
#endif
}
