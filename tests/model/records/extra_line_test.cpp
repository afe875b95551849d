// Extra lines and placement blocks on their own, and the template of a new line.
#include "model/records/extra_line.h"
#include "model/records/text_field.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using line_bytes = std::array<std::uint8_t, extra_line_size>;

TEST(ExtraLine, CodecPinsDescriptionPlacementAndSpareByte)
{
    line_bytes b{};
    const char desc[] = "Grand Total";
    for (std::size_t n = 0; n < sizeof desc - 1; ++n) b[n] = static_cast<std::uint8_t>(desc[n]);
    b[20] = 'z';   // after the terminator
    const std::uint8_t place[] = {1, 12, 3, 4, 12, 15, 6, 0xDE, 0xAD, 0xBE, 0xEF, 0xFB};
    for (std::size_t n = 0; n < 12; ++n) b[31 + n] = place[n];
    b[43] = 0x77;

    extra_line x{};
    decode(b, x);
    EXPECT_EQ(text(x.description), "Grand Total");
    EXPECT_EQ(x.description[20], 'z');
    EXPECT_EQ(x.place, (placement{1, 12, 3, 4, 12, 15, 6, {0xDE, 0xAD, 0xBE, 0xEF}, -5}));
    EXPECT_EQ(x.spare, 0x77);

    line_bytes again{};
    encode(x, again);
    EXPECT_EQ(again, b);
}

// Every new element's four lines: the field follows the description with one
// blank between, everything else at 1.
TEST(ExtraLine, TemplateOfTheFourLines)
{
    const std::array<std::uint8_t, 4> field_cols = {23, 21, 11, 13};
    for (std::size_t n = 0; n < extra_line_names.size(); ++n) {
        auto x = new_extra_line(extra_line_names[n]);
        EXPECT_EQ(text(x.description), extra_line_names[n]);
        EXPECT_EQ(x.place, (placement{1, 1, 1, 1, 1, field_cols[n], 1, {0, 0, 0, 0}, area_data}))
            << extra_line_names[n];
        EXPECT_EQ(x.spare, 0);
    }
    EXPECT_EQ(extra_line_names[0], "Start Range Selection");
    EXPECT_EQ(extra_line_names[1], "End Range Selection");
    EXPECT_EQ(extra_line_names[2], "Sub Total");
    EXPECT_EQ(extra_line_names[3], "Grand Total");
}

// A description holds 30 characters; a longer one is cut so that its terminator fits.
TEST(ExtraLine, LongDescriptionIsCutToThirtyCharacters)
{
    auto x = new_extra_line("Total of every order line of this customer");
    EXPECT_EQ(text(x.description), "Total of every order line of t");
    EXPECT_EQ(x.description[30], '\0');
    EXPECT_EQ(x.place.field_col, 32);
}

}

// A line hidden and shown again keeps its area, the page header's too: its
// hidden byte is neither 0 (shown) nor the negation of another area.
TEST(ExtraLineDisplay, HidingAndShowingKeepsTheArea)
{
    struct area_case { int area; std::uint8_t hidden_byte; };
    const area_case cases[] = {{0, 0x80}, {1, 0xff}, {2, 0xfe}, {4, 0xfc}, {6, 0xfa}};
    for (const auto &c : cases) {
        extra_line x = new_extra_line("Sub Total");
        x.place.area = static_cast<std::int8_t>(c.area);
        ASSERT_TRUE(line_shown(x));
        show_line(x, false);
        EXPECT_FALSE(line_shown(x)) << c.area;
        EXPECT_EQ(static_cast<std::uint8_t>(x.place.area), c.hidden_byte) << c.area;
        EXPECT_EQ(line_area(x), c.area);
        show_line(x, false);
        EXPECT_EQ(line_area(x), c.area) << "hiding twice";
        show_line(x, true);
        EXPECT_EQ(x.place.area, c.area);
    }
}

// Whatever negative byte a file holds reads as a hidden line.
TEST(ExtraLineDisplay, AnyNegativeByteIsHidden)
{
    for (int v : {-1, -7, -100, -128}) {
        extra_line x{};
        x.place.area = static_cast<std::int8_t>(v);
        EXPECT_FALSE(line_shown(x)) << v;
    }
}
