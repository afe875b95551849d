// The definition header dialog as a user fills it in File New and File
// Header, field by field, and what File Save then writes.
#include "tests/programs/sample_workspace.h"

#include <gtest/gtest.h>

namespace {

using sample::i16;
using sample::new_sales;
using sample::repeat;
using sample::shown;
using sample::text;

const std::string del = "<Del>";
const std::string save = "fs<Esc>";
// From the Help File Name field to the Page Header field, each left as it is.
const std::string to_page_header = repeat("<Enter>", 6);

// Header offsets (record 0 of the definition file).
constexpr std::size_t help_at = 237, next_at = 248, password_at = 259, designed_at = 273;
constexpr std::size_t banner_at = 290, summary_at = 292, page_header_at = 294, page_footer_at = 296;
constexpr std::size_t group_header_at = 298, group_footer_at = 300, length_at = 302, width_at = 304;
constexpr std::size_t labels_at = 306, prompts_at = 310, screen_type_at = 312;

TEST(HeaderDialog, EveryFieldIsStoredAsTyped)
{
    const sample::workspace ws;
    const std::string fields = repeat(del, 5) + "HelpMe<Enter>" + "pw1<Enter>" + repeat(del, 5) + "Jane<Enter>" +
                               "<Enter>" + repeat(del, 2) + "70<Enter>" + repeat(del, 2) + "90<Enter>" + del +
                               "2<Enter>" + del + "3<Enter>" + del + "2<Enter>" + del + "1<Enter>" + "yyy" +
                               "<Down><Down><Enter>" + "nextone<Enter>";
    const auto r = ws.run(new_sales + fields + save);
    ASSERT_EQ(r.status, 99) << r.stderr_text;
    EXPECT_TRUE(shown(r, "Help File Name :  helpme"));
    EXPECT_TRUE(shown(r, "Screen Type .. :  Both"));

    const std::string f = ws.bytes("sales.rpt");
    ASSERT_GE(f.size(), sample::rec);
    EXPECT_EQ(text(f, help_at, 11), "helpme");   // names are kept in lower case
    EXPECT_EQ(text(f, password_at, 11), "pw1");
    EXPECT_EQ(text(f, designed_at, 17), "Jane");
    EXPECT_EQ(text(f, next_at, 11), "nextone");
    const std::pair<std::size_t, int> numbers[] = {
        {labels_at, 0},       {length_at, 70},     {width_at, 90},        {page_header_at, 2},
        {group_header_at, 3}, {group_footer_at, 2}, {page_footer_at, 1},   {banner_at, 1},
        {summary_at, 1},      {prompts_at, 1},
    };
    for (const auto &[at, value] : numbers) EXPECT_EQ(i16(f, at), value) << "offset " << at;
    EXPECT_EQ(f.at(screen_type_at), 2);
}

struct refusal {
    const char *name;
    std::string fields;      // typed from the Help File Name field on
    const char *message;     // "" when the field only asks again
    std::size_t at;          // the header word checked after Save
    int value;
};

TEST(HeaderDialog, RefusedValuesAreAskedAgainOrPutBack)
{
    const refusal cases[] = {
        {"area longer than the report", to_page_header + del + "70<Enter><Esc>",
         "Value too Large !  Report Not Long Enough.", page_header_at, 4},
        {"labels beside other areas", "<Enter><Enter><Enter>" + del + "2<Enter><Enter><Esc>",
         "Reduce other areas before specifying labels", labels_at, 0},
        {"labels above 20", to_page_header + del + "0<Enter><Up><Up><Up><Up>" + del + "25<Enter>" + repeat(del, 2) +
                                "3<Enter><Esc>",
         "Min : 1 - Max : 20", labels_at, 3},
        // A page header of 4 leaves no data line in a length of 4.
        {"no line left for the data", "<Enter><Enter><Enter><Enter>" + repeat(del, 2) + "4<Enter><Enter><Esc>",
         "You Must Have at Least One Line in Data Area", length_at, 5},
        // Out of range: the old value comes back and the same field asks again.
        {"length out of range", "<Enter><Enter><Enter><Enter>" + repeat(del, 2) + "0<Enter>" + repeat(del, 2) +
                                    "50<Enter><Esc>",
         "", length_at, 50},
    };
    for (const auto &c : cases) {
        const sample::workspace ws;
        const auto r = ws.run(new_sales + c.fields + save);
        ASSERT_EQ(r.status, 99) << c.name << r.stderr_text;
        if (*c.message != '\0') {
            EXPECT_TRUE(shown(r, c.message)) << c.name;
        }
        const std::string f = ws.bytes("sales.rpt");
        ASSERT_GE(f.size(), sample::rec) << c.name;
        EXPECT_EQ(i16(f, c.at), c.value) << c.name;
        if (c.at == length_at) {
            EXPECT_EQ(i16(f, width_at), 80) << c.name;
        }
    }
}

TEST(HeaderDialog, WithLabelsAcrossTheAreaSizesArePassedOver)
{
    const sample::workspace ws;
    // Page header 0, back up to the labels, 2 across; the next keys would
    // have set the group areas.
    const auto r = ws.run(new_sales + to_page_header + del + "0<Enter><Up><Up><Up><Up>" + del + "2<Enter><Enter><Enter>" +
                          del + "5<Enter>" + del + "6<Enter><Esc>" + save);
    ASSERT_EQ(r.status, 99) << r.stderr_text;
    const std::string f = ws.bytes("sales.rpt");
    EXPECT_EQ(i16(f, labels_at), 2);
    EXPECT_EQ(i16(f, page_header_at), 0);
    EXPECT_EQ(i16(f, group_header_at), 0);
    EXPECT_EQ(i16(f, group_footer_at), 0);
    EXPECT_EQ(i16(f, page_footer_at), 0);
}

// Up from the Help File Name field passes the text file and comes back to
// the table, which is chosen again: the lists are built once, not twice.
TEST(HeaderDialog, UpBackToTheTableLoadsItOnce)
{
    const sample::workspace ws;
    const auto r = ws.run(new_sales + "<Up><Enter><Esc>" + save);
    ASSERT_EQ(r.status, 99) << r.stderr_text;
    const std::string f = ws.bytes("sales.rpt");
    // Six elements (ADDRESS twice), seven menu items, five conditions, three extras.
    EXPECT_EQ(i16(f, 4 + 2 * 0), 6);
    EXPECT_EQ(i16(f, 4 + 2 * 17), 7);
    EXPECT_EQ(f.size(), (1u + 6 + 7 + 5 + 3) * sample::rec);
}

// F2 in the last field chooses a definition of any kind: here the report
// itself, whose file File New has made.
TEST(HeaderDialog, TheNextProgramIsChosenWithF2)
{
    const sample::workspace ws;
    const auto r = ws.run(new_sales + repeat("<Enter>", 14) + "<F2><Down><Enter><Enter><Enter>" + save);
    ASSERT_EQ(r.status, 99) << r.stderr_text;
    EXPECT_TRUE(shown(r, "F2 Choices"));
    EXPECT_TRUE(shown(r, "Programs"));
    EXPECT_EQ(text(ws.bytes("sales.rpt"), next_at, 11), "sales");
}

// File Header starts after the name, the table and the text file.
TEST(HeaderDialog, FileHeaderResizesTheOpenedReport)
{
    const sample::workspace ws;
    ASSERT_EQ(ws.run(new_sales + "<Esc>" + save).status, 99);
    const auto r = ws.run("o<Enter>fh" + repeat("<Enter>", 4) + repeat(del, 2) + "50<Enter>" + repeat(del, 2) +
                          "60<Enter><Esc>" + save);
    ASSERT_EQ(r.status, 99) << r.stderr_text;
    EXPECT_TRUE(shown(r, "Report Length  :  50"));
    const std::string f = ws.bytes("sales.rpt");
    EXPECT_EQ(i16(f, length_at), 50);
    EXPECT_EQ(i16(f, width_at), 60);
    EXPECT_EQ(i16(f, page_header_at), 4);
}

TEST(HeaderDialog, FileHeaderNeedsADefinition)
{
    const sample::workspace ws;
    const auto r = ws.run("h<Esc>");
    EXPECT_TRUE(shown(r, "No Current Program Definition"));
}

// Element record offsets.
constexpr std::size_t area_at = 179, pflags_at = 180, sub_total_area_at = 404, form_feeds_at = 452;
constexpr std::uint32_t used = 1u << 15, sub_totals = 1u << 17, breaks = 7u << 19;

// A saved definition whose areas hold elements: CUSTNO in the page header
// with a break, NAME in the group footer with its sub total line there too,
// and the extra Date in the page footer (lists 1-14 between them are empty).
TEST(HeaderDialog, EmptiedAreasHandTheirFieldsToTheDataArea)
{
    const sample::workspace ws;
    ASSERT_EQ(ws.run(new_sales + to_page_header + "<Enter><Enter>" + del + "2<Enter>" + del + "1<Enter><Esc>" + save)
                  .status,
              99);
    std::string f = ws.bytes("sales.rpt");
    const std::size_t custno = sample::element_at(f, 0, "CUSTNO"), name = sample::element_at(f, 0, "NAME");
    const std::size_t date = sample::element_at(f, 15, "Date");
    ASSERT_NE(custno, std::string::npos);
    ASSERT_NE(name, std::string::npos);
    ASSERT_NE(date, std::string::npos);
    f[custno + area_at] = 0;
    sample::put_u32(f, custno + pflags_at, used | breaks);
    sample::put_i16(f, custno + form_feeds_at, 2);
    f[name + area_at] = 4;
    f[name + sub_total_area_at] = 4;
    sample::put_u32(f, name + pflags_at, used | sub_totals);
    f[date + area_at] = 2;
    ws.write("sales.rpt", f);

    // Page header, group footer and page footer set to 0, each message read.
    const auto r = ws.run("o<Enter>fh" + to_page_header + del + "0<Enter><Enter>" + "<Enter>" + del +
                          "0<Enter><Enter><Enter>" + del + "0<Enter><Enter><Esc>" + save);
    ASSERT_EQ(r.status, 99) << r.stderr_text;
    EXPECT_TRUE(shown(r, "Element Fields Moved To Data Area."));
    EXPECT_TRUE(shown(r, "Break Points Eliminated"));
    const std::string g = ws.bytes("sales.rpt");
    EXPECT_EQ(i16(g, page_header_at), 0);
    EXPECT_EQ(i16(g, group_footer_at), 0);
    EXPECT_EQ(i16(g, page_footer_at), 0);
    const std::size_t c2 = sample::element_at(g, 0, "CUSTNO"), n2 = sample::element_at(g, 0, "NAME");
    const std::size_t d2 = sample::element_at(g, 15, "Date");
    ASSERT_NE(c2, std::string::npos);
    ASSERT_NE(n2, std::string::npos);
    ASSERT_NE(d2, std::string::npos);
    EXPECT_EQ(g[c2 + area_at], 1);
    EXPECT_EQ(sample::u32(g, c2 + pflags_at), used);   // the break is gone
    EXPECT_EQ(i16(g, c2 + form_feeds_at), 0);
    EXPECT_EQ(g[n2 + area_at], 1);
    EXPECT_EQ(g[n2 + sub_total_area_at], 1);
    EXPECT_EQ(sample::u32(g, n2 + pflags_at), used | sub_totals);
    EXPECT_EQ(g[d2 + area_at], 1);
}

}
