// The process menus of the report designer as a user meets them: a definition
// over the sample workspace's customers (linked to their orders) opened, its
// elements' processes set through F4 and the dialogs, saved, and the bytes of
// the definition file read back.
#include "tests/runtime/chain/standin.h"
#include "tests/support/program_run.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using testing_support::built_program;
using testing_support::program_run;
using testing_support::run_program;

constexpr std::size_t rec = 480;

void put16(std::string &b, std::size_t at, int v)
{
    b[at] = static_cast<char>(v & 0xff);
    b[at + 1] = static_cast<char>((v >> 8) & 0xff);
}

int get16(const std::string &b, std::size_t at)
{
    return static_cast<std::int16_t>(static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8);
}

std::uint32_t get32(const std::string &b, std::size_t at)
{
    std::uint32_t v = 0;
    for (int k = 3; k >= 0; --k) v = v << 8 | static_cast<std::uint8_t>(b[at + static_cast<std::size_t>(k)]);
    return v;
}

std::string cstr(const std::string &b, std::size_t at, std::size_t n)
{
    std::string s = b.substr(at, n);
    return s.substr(0, s.find('\0'));
}

// A report "rep" over the customers: a page header of 4 lines and, unless
// told otherwise, a group footer of 2; its lists are built from the table.
std::string definition_header(int group_footer)
{
    std::string b(rec, '\0');
    put16(b, 0, 20);
    put16(b, 2, 1);
    for (std::size_t n = 0; n < 20; ++n) {
        put16(b, 84 + 2 * n, 1);
        put16(b, 124 + 2 * n, 'U');
    }
    b.replace(215, 4, "cust");
    b.replace(226, 3, "rep");
    b.replace(237, 3, "rep");
    put16(b, 294, 4);
    put16(b, 300, group_footer);
    put16(b, 302, 66);
    put16(b, 304, 80);
    put16(b, 316, 24);
    put16(b, 318, 80);
    return b;
}

bool shown(const program_run &r, const std::string &text)
{
    for (const auto &s : r.screens)
        for (const auto &row : s.rows)
            if (row.find(text) != std::string::npos) return true;
    return false;
}

// pflags bits
constexpr std::uint32_t xref_update = 1u << 10, join = 1u << 11, dyn_range = 1u << 16, sub_totals = 1u << 17,
                        grand_total = 1u << 18, brk = 1u << 19, group_footer = 1u << 20, form_feeds = 1u << 21,
                        function = 1u << 7;

class ProcessDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::copy(fs::path(WEXLO_SOURCE_DIR) / "sample" / "workspace", dir_.path, fs::copy_options::recursive);
        standin::write_program(dir_.path, "tavik");
        write_definition(2);
    }
    void write_definition(int group_footer)
    {
        std::ofstream(dir_.path / "reports" / "rep.rpt", std::ios::binary) << definition_header(group_footer);
    }
    // Opens "rep" and shows the customers' list; `keys` follow.
    program_run run(const std::string &keys)
    {
        return run_program(built_program("report-designer"), dir_.path, "o<Enter>m" + keys);
    }
    std::string saved() const
    {
        std::ifstream in(dir_.path / "reports" / "rep.rpt", std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }
    // Element record `index` of list `list` in the saved file.
    static std::string element(const std::string &f, int list, int index)
    {
        const int first = get16(f, 44 + 2 * static_cast<std::size_t>(list));
        return f.substr(static_cast<std::size_t>(first + index) * rec, rec);
    }
    standin::temp_dir dir_;
};

// Down moves from CUSTNO (row 0) to the customer's element at `row`.
std::string at_row(int row)
{
    std::string s;
    for (int i = 0; i < row; ++i) s += "<Down>";
    return s;
}

constexpr int custno = 0, name = 1, balance = 4;
const std::string save = "<Esc>fs";   // leaves the list, then File Save

// Empties a data-entry field from its first position.
std::string cleared(int n = 30)
{
    std::string s;
    for (int i = 0; i < n; ++i) s += "<Del>";
    return s;
}

TEST_F(ProcessDialogs, EveryItemOfTheMainTableMenuOpensItsDialog)
{
    struct item_case { const char *keys; const char *title; };
    const item_case cases[] = {
        {"d", " Description "},  {"m", " Display Mask "}, {"a", " Display Ranges Menu "}, {"b", " Form Feeds "},
        {"t", " Totals Menu "},  {"u", " Function Name "}, {"x", "ORDERS"},
    };
    for (const auto &c : cases) {
        const program_run r = run("<F4>" + std::string(c.keys));
        ASSERT_EQ(r.status, 99) << r.stderr_text;
        EXPECT_TRUE(shown(r, " Process Menu ")) << c.keys;
        EXPECT_TRUE(shown(r, c.title)) << c.keys;
    }
}

TEST_F(ProcessDialogs, RefusalsOfTheMainTableMenu)
{
    struct refusal { std::string keys; const char *message; int group_footer; };
    const refusal cases[] = {
        {at_row(name) + "<F4>t", "Element must be numeric for totalling", 2},
        {at_row(balance) + "<F4>b", "You must have a Group Footer for Conditional Breaks", 0},
    };
    for (const auto &c : cases) {
        write_definition(c.group_footer);
        const program_run r = run(c.keys);
        EXPECT_TRUE(shown(r, c.message)) << c.message;
    }
}

TEST_F(ProcessDialogs, DescriptionAndMaskAreStoredAndEscKeepsTheOld)
{
    ASSERT_EQ(run("<F4>d" + cleared() + "Client<Enter>m" + cleared() + "99999999<Enter><Esc>" + save).status, 99);
    const std::string e = element(saved(), 0, custno);
    EXPECT_EQ(cstr(e, 56, 31), "Client");
    EXPECT_EQ(cstr(e, 87, 81), "99999999");

    ASSERT_EQ(run("<F4>d" + cleared() + "XYZ<Esc><Esc>" + save).status, 99);
    EXPECT_EQ(cstr(element(saved(), 0, custno), 56, 31), "Client");
}

}
