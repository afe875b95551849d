// The document's page mechanics on a print page of its own: how layout cells
// print, where extra lines show, and the page breaks with their numbers.
#include "designer/document/doc_layout.h"
#include "designer/document/doc_lists.h"
#include "designer/document/doc_page.h"
#include "designer/document/doc_state.h"
#include "model/records/extra_line.h"
#include "runtime/print/capabilities.h"
#include "tests/support/temp_dir.h"
#include "wexlo.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace designer;

// Logical attributes 2 to 15 take one print attribute each, in the legend's
// order; NORMAL and anything a broken layout may hold print plain.
TEST(DocLayout, LogicalAttributesToPrintAttributes)
{
    const struct {
        int logical;
        int print;
    } cases[] = {
        {0, P_NORMAL}, {1, P_NORMAL},  {2, P_ITALIC},      {3, P_BOLD},   {4, P_UNDER},
        {5, P_LQ},     {6, P_PS},      {9, P_DBL_WIDE},    {15, P_CPI16}, {16, P_NORMAL},
        {200, P_NORMAL}, {-1, P_NORMAL},
    };
    for (auto c : cases) EXPECT_EQ(print_attr(c.logical), c.print) << c.logical;
}

TEST(DocLayout, BoxCodesPrintInThePrintersCharactersOrTheirFallbacks)
{
    load_prtcap("");
    // Without box capabilities: corners and tees '+', horizontals '-', verticals '|'.
    EXPECT_EQ(box_print_char(1), '+');
    EXPECT_EQ(box_print_char(7), '-');
    EXPECT_EQ(box_print_char(8), '|');
    EXPECT_EQ(box_print_char(45 + 6), '-');   // no SOLID_BLOCK either
    // The ASCII style whatever the printer, the blank style, and codes no box has.
    EXPECT_EQ(box_print_char(56 + 6), '-');
    EXPECT_EQ(box_print_char(56 + 7), '|');
    EXPECT_EQ(box_print_char(56), '+');
    for (int code : {67, 72, 77, 0, 78, 255}) EXPECT_EQ(box_print_char(code), ' ') << code;

    print::cap_table caps = print::default_caps();
    caps[print::box_slot(1, print::box_part::horiz)] = "=";
    caps[print::box_slot(3, print::box_part::top_rt)] = "\xbf";
    caps[print::cap::SOLID_BLOCK] = "#";
    print::set_loaded_caps(caps);
    EXPECT_EQ(box_print_char(11 + 7), '=');
    EXPECT_EQ(box_print_char(33 + 1), 0xbf);
    EXPECT_EQ(box_print_char(7), '-');
    EXPECT_EQ(box_print_char(45 + 3), '#');
    EXPECT_EQ(box_print_char(56 + 7), '|');
    load_prtcap("");
}

// Only a hidden line is "not displayed": a line of the page header (area 0)
// shows there, and an area byte no table holds reads as unknown.
TEST(DocLayout, WhereAnExtraLineShows)
{
    extra_line x = new_extra_line("Sub Total");
    const struct {
        int area;
        const char *shown;
    } cases[] = {
        {0, "Page Header"},  {1, "Data Area"},  {4, "Group Footer"}, {6, "Summary"}, {7, ""},
        {-1, "hidden"},      {-6, "hidden"},    {hidden_page_header, "hidden"},
        {8, "Unknown Area"}, {127, "Unknown Area"},
    };
    for (auto c : cases) {
        x.place.area = static_cast<std::int8_t>(c.area);
        EXPECT_EQ(line_area_text(x, "hidden"), c.shown) << c.area;
    }
    EXPECT_EQ(doc_area_name(-3), "Unknown Area");
}

class DocPages : public ::testing::Test {
protected:
    temp_dir dir;
    void SetUp() override
    {
        print::cap_table caps = print::default_caps();
        caps[print::cap::NUM_LINES] = std::string(1, '\x2c');   // 44 lines
        print::set_loaded_caps(caps);
        std::string name = dir / "out.prn";
        ASSERT_EQ(open_outdev(name.data(), ""), 1);
        alloc_page(44, 80);
        clear_page();
        doc.page_lines = 44;
        doc.page_no = 5;
        set_continued_heading(cont_details, nullptr);
    }
    void TearDown() override
    {
        free_page(0);
        load_prtcap("");
    }
    int lines_out() const
    {
        int n = 0;
        for (char c : dir.read("out.prn")) n += c == '\n';
        return n;
    }
};

// A break prints the page, numbers the next one and starts it at row 13, so
// that the next check does not break again before something is printed.
TEST_F(DocPages, ABreakPrintsOnePageAndTheNextTakesTheNextNumber)
{
    doc.row = 33;   // above the foot: nothing happens
    doc_continued(cont_details);
    EXPECT_EQ(doc.row, 33);
    doc.row = 34;
    doc_continued(cont_details);
    EXPECT_EQ(doc.row, 13);
    EXPECT_EQ(doc.page_no, 6);
    doc_continued(cont_details);
    EXPECT_EQ(doc.page_no, 6);
    EXPECT_EQ(lines_out(), 44);
    doc_eject();
    free_page(0);
    const std::string out = dir.read("out.prn");
    EXPECT_NE(out.find("Page :  6"), std::string::npos);
    EXPECT_EQ(out.find("Page :  5"), std::string::npos);
    EXPECT_NE(out.find("Continued From Previous Page"), std::string::npos);
}

// The list sections start again on a new page once the row reaches the
// legend's place.
TEST_F(DocPages, AListSectionIsFullTwelveRowsAboveTheFoot)
{
    doc.row = 31;
    EXPECT_FALSE(doc_list_full());
    doc.row = 32;
    EXPECT_TRUE(doc_list_full());
    EXPECT_EQ(doc.page_no, 6);
    EXPECT_EQ(lines_out(), 44);
}

}
