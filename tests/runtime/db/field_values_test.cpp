// Key values as they lie in a record: little-endian and IEEE, built here byte
// by byte as another program of the suite would have written them.
#include "runtime/db/field_values.h"
#include "wexlo.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>

namespace {

using bytes = std::array<std::uint8_t, 8>;

// Spells out numbers byte by byte and checks that the db getters decode them low byte first, and
// that value_size gives the width of each numeric type. The arrays are eight bytes long, and bytes
// a row leaves out are zero.
TEST(FieldValues, Int16IsLowByteFirstAndSigned)
{
    const struct { bytes b; std::int16_t v; } cases[] = {
        {{0x01, 0x00}, 1}, {{0x00, 0x01}, 256}, {{0xFF, 0xFF}, -1}, {{0x00, 0x80}, -32768}, {{0xFF, 0x7F}, 32767},
    };
    for (const auto &c : cases) EXPECT_EQ(db::get_i16(c.b.data()), c.v) << c.v;
}

TEST(FieldValues, Int32IsLowByteFirstAndSigned)
{
    const struct { bytes b; std::int32_t v; } cases[] = {
        {{0x78, 0x56, 0x34, 0x12}, 0x12345678},
        {{0xFF, 0xFF, 0xFF, 0xFF}, -1},
        {{0x00, 0x00, 0x00, 0x80}, INT32_MIN},
        {{0x39, 0x30, 0x00, 0x00}, 12345},
    };
    for (const auto &c : cases) EXPECT_EQ(db::get_i32(c.b.data()), c.v) << c.v;
}

TEST(FieldValues, FloatsAreLittleEndianIeee)
{
    // Low byte first this is 0x3FC00000: exponent 127 for a factor of 1 and a fraction of one
    // half, so 1.5.
    EXPECT_EQ(db::get_f32(bytes{0x00, 0x00, 0xC0, 0x3F}.data()), 1.5f);
    EXPECT_EQ(db::get_f32(bytes{0x00, 0x00, 0x20, 0xC1}.data()), -10.0f);
    EXPECT_EQ(db::get_f64(bytes{0, 0, 0, 0, 0, 0, 0x04, 0x40}.data()), 2.5);
    EXPECT_EQ(db::get_f64(bytes{0, 0, 0, 0, 0, 0x40, 0x8F, 0xC0}.data()), -1000.0);
    // NaN compares unequal even to itself, so EXPECT_EQ could not check it.
    EXPECT_TRUE(std::isnan(db::get_f64(bytes{0, 0, 0, 0, 0, 0, 0xF8, 0x7F}.data())));
}

TEST(FieldValues, SizesOfTheNumericTypes)
{
    EXPECT_EQ(db::value_size(DB_TEXT), 0);
    EXPECT_EQ(db::value_size(DB_SHORT), 2);
    EXPECT_EQ(db::value_size(DB_LONG), 4);
    EXPECT_EQ(db::value_size(DB_FLOAT), 4);
    EXPECT_EQ(db::value_size(DB_DOUBLE), 8);
    // A number that is no numeric type gives 0, the same answer as DB_TEXT.
    EXPECT_EQ(db::value_size(5), 0);
}

}
