// The version of a refused old definition, as the user reads it.
#include "model/records/old_version.h"

#include <gtest/gtest.h>

namespace {

// Tenths in one digit each side of the point; what does not fit is marked '?'.
TEST(OldVersion, ShowsTenthsThroughTheOnePointOnePicture)
{
    const struct {
        int version;
        const char *text;
    } cases[] = {
        {12, "1.2"}, {20, "2.0"}, {0, "0.0"}, {99, "9.9"},
        {100, "?.0"}, {123, "?.3"},   // the leading digit that does not fit is dropped
        {-5, "?.5"}, {-12, "?.2"},    // no room for the sign
    };
    for (const auto &c : cases) EXPECT_EQ(version_text(c.version), c.text) << c.version;
}

}
