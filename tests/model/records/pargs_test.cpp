// The screen element tail: the validation values of an element in bytes 274
// to 467 of its record, read and written without touching the rest.
#include "tests/model/records/record_fixture.h"
#include "model/records/pargs.h"
#include "model/records/text_field.h"

#include <gtest/gtest.h>

#include <random>

using namespace record_fixture;

namespace {

elemrec decoded(const record &b)
{
    elemrec e{};
    decode(b, e);
    return e;
}

record encoded(const elemrec &e)
{
    record b{};
    encode(e, b);
    return b;
}

TEST(Pargs, EachValueIsReadAtItsOffset)
{
    std::mt19937 rng(7);
    record b = random_record(rng);
    put_chars(b, 274, "red,green,blue");
    put_chars(b, 355, "20240131000000");
    put_chars(b, 386, "ordpop");
    put_chars(b, 408, "99999");
    put_chars(b, 438, "123");
    const pargs p = get_pargs(decoded(b));
    EXPECT_EQ(text(p.values), "red,green,blue");
    EXPECT_EQ(text(p.default_value), "20240131000000");
    EXPECT_EQ(text(p.popup), "ordpop");
    EXPECT_EQ(text(p.range_high), "99999");
    EXPECT_EQ(text(p.range_low), "123");
    for (std::size_t k = 0; k < p.spare.size(); ++k) EXPECT_EQ(p.spare[k], b[397 + k]) << k;
}

// New values change bytes 274 to 467 only: the box, the process order and
// everything before the tail stay as read.
TEST(Pargs, WritingTheValuesTouchesOnlyTheTail)
{
    std::mt19937 rng(11);
    const record before = random_record(rng);
    elemrec e = decoded(before);
    pargs p = get_pargs(e);
    set_text(p.range_low, std::string(40, 'L'));    // cut to 29 and its terminator
    set_text(p.range_high, std::string(40, 'H'));
    set_text(p.values, std::string(90, 'v'));
    put_pargs(e, p);
    const record after = encoded(e);

    record want = before;
    for (std::size_t k = 0; k < 80; ++k) want[274 + k] = 'v';
    want[354] = 0;
    for (std::size_t k = 0; k < 29; ++k) {
        want[408 + k] = 'H';
        want[438 + k] = 'L';
    }
    want[437] = 0;
    want[467] = 0;
    EXPECT_TRUE(same_bytes(after, want));
}

}
