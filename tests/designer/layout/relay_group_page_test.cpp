// Page 1 after a group area changed size, on a page of 6 rows by 2 columns:
// group header G1-G2, group footer F1-F2, two rows after them.
#include "designer/layout/page_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Rows given by label, "" for a blank row: labels in attribute 2, blanks in
// the attribute the relayer is given (3).
std::string page1(const std::vector<std::string> &rows)
{
    std::string chars, attrs;
    for (const auto &r : rows) {
        chars += r.empty() ? "  " : r;
        attrs += std::string(2, r.empty() ? '\3' : '\2');
    }
    return chars + attrs;
}

struct group_case {
    const char *what;
    int header, footer;
    std::vector<std::string> rows;
};

TEST(RelayGroupPage, TheFooterFollowsTheHeaderAndKeepsItsRows)
{
    const report_areas was{6, 2, 0, 0, 2, 2};
    const std::string from = page1({"G1", "G2", "F1", "F2", "u1", "u2"});
    const group_case cases[] = {
        {"header grows", 3, 2, {"G1", "G2", "", "F1", "F2", ""}},
        {"header shrinks", 1, 2, {"G1", "F1", "F2", "", "", ""}},
        {"header goes", 0, 2, {"F1", "F2", "", "", "", ""}},
        {"footer grows", 2, 3, {"G1", "G2", "F1", "F2", "", ""}},
        {"footer shrinks", 2, 1, {"G1", "G2", "F1", "", "", ""}},
    };
    for (const auto &c : cases) {
        const report_areas now{6, 2, 0, 0, c.header, c.footer};
        std::string to(from.size(), 'x');
        relay_group_page({reinterpret_cast<const std::uint8_t *>(from.data()), from.size()}, was,
                         {reinterpret_cast<std::uint8_t *>(to.data()), to.size()}, now, 3);
        EXPECT_EQ(to, page1(c.rows)) << c.what;
    }
}

}
