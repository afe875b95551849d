// Generate Document as a user meets it: a report over the sample customers,
// linked to their orders, given processes, a compute and a condition through
// the report designer, then printed to the file device and read back page by
// page, with the built-in printer, a printer of visible codes, a printer page
// too short for the sections, and a PostScript printer.
#include "tests/programs/doc_pages.h"
#include "tests/runtime/chain/standin.h"
#include "tests/support/program_run.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using testing_support::built_program;
using testing_support::program_run;
using testing_support::run_program;
using doc_pages::page;
using doc_pages::expect_numbered;
using doc_pages::expect_text;
using doc_pages::find_page;

constexpr std::size_t rec = 480;
constexpr int rows = 66, width = 80;

void put16(std::string &b, std::size_t at, int v)
{
    b[at] = static_cast<char>(v & 0xff);
    b[at + 1] = static_cast<char>((v >> 8) & 0xff);
}

// "rep" over the customers: a page header of 4 lines and a group footer of 2.
std::string definition_header()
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
    put16(b, 300, 2);
    put16(b, 302, rows);
    put16(b, 304, width);
    put16(b, 316, 24);
    put16(b, 318, 80);
    return b;
}

// The layout text file as the designer packs it: "RLE", 0, then (value,
// count) pairs that never cross a plane.
std::string packed(const std::string &plain)
{
    std::string out("RLE\0", 4);
    const std::size_t block = static_cast<std::size_t>(rows) * width;
    std::size_t i = 0;
    while (i < plain.size()) {
        std::size_t n = 1;
        while (i + n < plain.size() && n < 255 && plain[i + n] == plain[i] && (i + n) % block != 0) ++n;
        out += plain[i];
        out += static_cast<char>(n);
        i += n;
    }
    return out;
}

// Page 0's page header: an underlined title on row 2, bold text on row 3 and
// a row of box cells on row 4 (box style 1 horizontals, two ASCII-style
// horizontals, a cell of the blank style, then an X).
std::string layout()
{
    const std::size_t plane = static_cast<std::size_t>(rows) * width;
    std::string chars(plane, ' '), attrs(plane, '\1');
    auto put = [&](int row, int col, char ch, int attr) {
        const std::size_t at = static_cast<std::size_t>(row - 1) * width + static_cast<std::size_t>(col - 1);
        chars[at] = ch;
        attrs[at] = static_cast<char>(attr);
    };
    const std::string title = "Sales by customer";
    for (std::size_t i = 0; i < title.size(); ++i) put(2, 5 + static_cast<int>(i), title[i], 4);
    const std::string strong = "Strong";
    for (std::size_t i = 0; i < strong.size(); ++i) put(3, 5 + static_cast<int>(i), strong[i], 3);
    for (int c = 1; c <= 10; ++c) put(4, c, 7, 0x11);
    put(4, 11, 62, 0x11);
    put(4, 12, 62, 0x11);
    put(4, 13, 73, 0x11);
    put(4, 14, 'X', 1);
    std::string blank_chars(plane, ' '), blank_attrs(plane, '\1');
    std::string file = chars + attrs;
    for (int page = 1; page < 4; ++page) file += blank_chars + blank_attrs;
    file += std::string(23 * 80, ' ') + std::string(23 * 80, '\1');
    return packed(file);
}

const char *const printers = "BEGIN(VISIBLE)\n"
                             "NUM_LINES 50\n"
                             "BOLD_ON [B]\nBOLD_OFF [b]\nUNDER_ON [U]\nUNDER_OFF [u]\n"
                             "BOX_ON {\nBOX_OFF }\n"
                             "BOX1_HORIZ =\nBOX1_VERT !\nBOX1_TOP_LFT 1\nBOX1_TOP_RT 2\nBOX1_BOT_LFT 3\nBOX1_BOT_RT 4\n"
                             "BOX1_LFT_TEE 5\nBOX1_RT_TEE 6\n"
                             "END\n"
                             "BEGIN(PS)\nPOSTSCRIPT\nEND\n"
                             "BEGIN(SHORT)\nNUM_LINES 20\nEND\n";

std::string cleared(int n)
{
    std::string s;
    for (int i = 0; i < n; ++i) s += "<Del>";
    return s;
}

// Opens "rep" and builds the rest of it in the designer: CUSTNO linked to
// the orders with 3 line items; NAME and the two address lines selected;
// BALANCE with a hidden sub total, a grand total shown in the page header,
// a break with 5 form feeds and a dynamic range; a compute "total" =
// BALANCE + 10 and a global condition NAME = "SMITH". Ends on the menu bar.
const std::string build = "o<Enter>m"
                          "<F4>x<Down><Enter>" + cleared(2) + "3<Enter><Esc><Esc><Home>"
                          "<Down> <Down> <Down> <Down>"
                          "<F4>ts" "pn<Esc>" "gr<Up><Enter>pn<Esc><Esc>" "b5<Enter>"
                          "as" "d" + cleared(30) + "From<Enter><Esc><Esc>"
                          "<F4>tgcpy<Esc><Esc><Esc>" "<Esc>"
                          "ctotal<Enter><Enter>n<F2><Down><Enter>+u10<Enter>x<Esc>"
                          "s<F4>a<Enter>=lSMITH<Enter>x<Esc>";

// The document's menu: Generate Document, then the given keys.
std::string document(const std::string &keys) { return "gd" + keys; }

class Document : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::copy(fs::path(WEXLO_SOURCE_DIR) / "sample" / "workspace", dir_.path, fs::copy_options::recursive);
        standin::write_program(dir_.path, "tavik");
        std::ofstream(dir_.path / "reports" / "rep.rpt", std::ios::binary) << definition_header();
        std::ofstream(dir_.path / "reports" / "rep.rxt", std::ios::binary) << layout();
    }
    program_run run(const std::string &keys) const
    {
        return run_program(built_program("report-designer"), dir_.path, build + keys);
    }
    void printer_file() const { std::ofstream(dir_.path / "prtcap", std::ios::binary) << printers; }
    // The file device: "File" in the current directory, the name in the
    // platform's case for a new file.
    fs::path output() const { return dir_.path / "file"; }
    std::string bytes() const
    {
        std::ifstream in(output(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // The output as whole pages of `lines` lines (see doc_pages.h).
    std::vector<page> pages(int lines, const std::string &off_codes = "") const
    {
        return doc_pages::split(bytes(), lines, off_codes);
    }
    standin::temp_dir dir_;
};

bool shown(const program_run &r, const std::string &text)
{
    for (const auto &s : r.screens)
        for (const auto &row : s.rows)
            if (row.find(text) != std::string::npos) return true;
    return false;
}

TEST_F(Document, TheWholeDocumentGoesToTheFileDevice)
{
    const program_run r = run(document("<Enter>n<Esc>"));
    ASSERT_EQ(r.status, 99) << r.stderr_text;
    EXPECT_TRUE(shown(r, "Print the report"));
    EXPECT_TRUE(shown(r, "View Document"));
    const std::vector<page> ps = pages(66);
    // Cover, header, menu options, menu layout, the elements of the customers,
    // the orders and the computes, extras, the layouts' notice and page,
    // the process details of both tables, computes, conditions.
    ASSERT_EQ(ps.size(), 14u);
    expect_numbered(ps);

    const page &cover = ps[0];
    EXPECT_EQ(cover.at(6, 5, 72), "+" + std::string(70, '-') + "+");
    expect_text(cover, 8, 15, "TAVIK Report Module  -  Program Definition Document");
    expect_text(cover, 12, 16, "Report Name - rep");
    expect_text(cover, 17, 16, "  1. Report Header Outline");
    expect_text(cover, 25, 16, "  9. Global Conditions");

    const page &header = ps[1];
    expect_text(header, 3, 2, "TAVIK Program Definition Document for : rep ");
    expect_text(header, 4, 2, "Report Header Information");
    const std::pair<int, std::string> header_lines[] = {
        {10, "Report Name     - rep"}, {12, "Table Name      - cust"}, {24, "Report Length   - 66"},
        {26, "Report Width    - 80"},  {28, "Page Header     -  4"},   {32, "Group Footer    -  2"},
        {36, "Banner          - NO"},  {42, "Screen Type     - Menu Bar"}};
    for (const auto &[row, text] : header_lines) expect_text(header, row, 20, text);

    const page &options = ps[2];
    expect_text(options, 11, 25, "Key         Action          Prompt");
    expect_text(options, 15, 2, "Align");
    expect_text(options, 15, 25, "F4");
    expect_text(options, 15, 52, "( 11, 30)");
    expect_text(options, 55, 2, "+");   // the screen attribute legend at page lines - 11
    expect_text(options, 56, 10, "1 - Normal");
    expect_text(options, 56, 50, " 9 - User Colour 1");

    const page &menu = ps[3];
    expect_text(menu, 7, 1, "         1");
    expect_text(menu, 8, 1, "12345678901234567890");
    expect_text(menu, 39, 71, "         8");   // the second ruler at screen rows + 14
    expect_text(menu, 18, 32, "Print the report");   // the Print item's prompt at (9, 32) + 9

    const page &elements = ps[4];
    expect_text(elements, 4, 34, "Table : cust");
    expect_text(elements, 13, 1, "Customer number");
    expect_text(elements, 13, 22, "Data Area");
    expect_text(elements, 13, 56, "(  1, 17)");
    expect_text(elements, 20, 1, "ADDRESS <1>");
    expect_text(ps[5], 4, 29, "XRef Table : orders");
    expect_text(ps[5], 15, 24, "No Prompts Displayed For This Report");
    expect_text(ps[6], 4, 32, "Computed Fields");
    expect_text(ps[7], 15, 24, "No Extras Defined For This Report");

    const page &notice = ps[8];
    expect_text(notice, 4, 2, "Group Footer, Page Header, Data Area Layout");
    expect_text(notice, 11, 24, "Page Layout Is On Following Page");
    expect_text(notice, 66, 1, "---");
    const page &composite = ps[9];
    EXPECT_FALSE(composite.number().has_value());
    expect_text(composite, 2, 5, "Sales by customer");
    expect_text(composite, 4, 1, std::string(12, '-') + " X");   // style 1 from the printer's default, ASCII style, blank
    expect_text(composite, 1, 13, "ZZZ,ZZ9.99-");   // the grand total, shown in the page header

    const page &details = ps[10];
    expect_text(details, 4, 2, "Element Process Details");
    expect_text(details, 7, 32, "Table : cust");
    expect_text(details, 8, 32, "---------------- ");
    expect_text(details, 11, 1, "Field : 19999");
    expect_text(details, 11, 20, "Prompt Name : Customer number");
    expect_text(details, 15, 1, "X-ref Input Link to Table : orders");
    const int sub = details.row_of("Sub Total Defined For This Field");
    ASSERT_GT(sub, 0);
    expect_text(details, sub + 1, 3, "  Sub Total Description : (Sub Total)");
    expect_text(details, sub + 3, 29, "This Sub Total is not displayed");
    expect_text(details, sub + 7, 31, "Page Header");   // a grand total of area 0 is shown
    const int brk = details.row_of("Break on Change of Value");
    ASSERT_GT(brk, 0);
    expect_text(details, brk + 2, 3, "Form Feed(s) ( 5) (on Break)");
    EXPECT_TRUE(details.has("  Start Range Description : (From)"));

    const page &keys = ps[11];
    expect_text(keys, 7, 29, "Xref Table : orders");
    expect_text(keys, 11, 1, "Element Name : SegKey1");
    expect_text(keys, 13, 1, "This is a segmented key containing the following fields :");
    expect_text(keys, 14, 1, "Segment (1) is (CUSTNO)");
    expect_text(keys, 14, 28, " Type: N");
    expect_text(keys, 14, 45, "Length: 10");
    expect_text(keys, 15, 1, "Segment (2) is (ORDERNO)");

    const page &computes = ps[12];
    expect_text(computes, 4, 2, "Computation Details");
    expect_text(computes, 11, 1, "Compute Name : total");
    expect_text(computes, 14, 1, "Compute : total = ");
    expect_text(computes, 15, 11, " cust.BALANCE ");
    expect_text(computes, 17, 11, " 10 ");

    const page &conditions = ps[13];
    expect_text(conditions, 4, 2, "Global Conditions");
    expect_text(conditions, 11, 1, "Conditional Selection Defined");
    expect_text(conditions, 12, 8, "If");
    expect_text(conditions, 13, 11, " cust.NAME ");
    expect_text(conditions, 16, 8, "Then Print Record");
}

TEST_F(Document, APrinterOfVisibleCodesGetsItsCodesAndALongListContinues)
{
    printer_file();
    const program_run r = run(document("l<Enter>p" "n<Esc>"));
    ASSERT_EQ(r.status, 99) << r.stderr_text;
    EXPECT_TRUE(shown(r, "Printer Selection"));
    const std::vector<page> ps = pages(50, "}");   // the entry's page length
    expect_numbered(ps);
    ASSERT_GT(ps.size(), 10u);
    // The heading box in the entry's box characters, between its box codes.
    const page &header = ps[1];
    expect_text(header, 2, 1, "{1" + std::string(78, '=') + "2");
    expect_text(header, 3, 1, "!}TAVIK Program Definition Document for : rep");
    // A page break inside the process details: the rule, then the next page
    // with the heading again and the bold continuation line.
    const page *cont = find_page(ps, "Continued From Previous Page");
    ASSERT_NE(cont, nullptr);
    EXPECT_TRUE(cont->has("Element Process Details"));
    // Codes go out in bit order: bold on, then the rule's box characters off.
    expect_text(*cont, 11, 1, "[B]}Continued From Previous Page");
    const std::size_t k = static_cast<std::size_t>(cont - ps.data());
    EXPECT_TRUE(ps[k - 1].has("Element Process Details"));
    EXPECT_EQ(cont->number(), static_cast<int>(k));
    // The layout's cells: underlined and bold text, box cells of style 1 in
    // the printer's characters, the ASCII style and the blank one.
    const page *layout_page = find_page(ps, "Sales by customer");
    ASSERT_NE(layout_page, nullptr);
    // An attribute stays on to the next printed cell, on the next line here.
    expect_text(*layout_page, 2, 1, "    [U]Sales by customer");
    expect_text(*layout_page, 3, 1, "[u]    [B]Strong");
    expect_text(*layout_page, 4, 1, "[b]{==========-- }X");
}

TEST_F(Document, APageTooShortForTheSectionsIsRaisedToTheSmallestThatWorks)
{
    printer_file();
    const program_run r = run(document("l<Down><Down><Enter>p" "n<Esc>"));
    ASSERT_EQ(r.status, 99) << r.stderr_text;
    const std::vector<page> ps = pages(44);
    expect_numbered(ps);
    expect_text(ps[1], 44, 20, "Next Program    -   ");   // the header's last line still on the page
    const page *cont = find_page(ps, "Continued From Previous Page");
    ASSERT_NE(cont, nullptr);
    // Something follows the continuation on every continued page.
    for (const page &p : ps)
        if (p.has("Continued From Previous Page")) {
            EXPECT_NE(p.at(13, 1, 80), std::string(80, ' '));
        }
}

TEST_F(Document, PostScriptOutputRendersWithoutError)
{
    printer_file();
    const program_run r = run(document("l<Down><Enter>p" "n<Esc>"));
    ASSERT_EQ(r.status, 99) << r.stderr_text;
    const std::string b = bytes();
    ASSERT_EQ(b.rfind("%!PS-Adobe", 0), 0u);
    std::size_t showpages = 0;
    for (std::size_t at = b.find("showpage"); at != std::string::npos; at = b.find("showpage", at + 1)) ++showpages;
    EXPECT_EQ(showpages, 14u);
    if (std::system("command -v gs >/dev/null 2>&1") != 0) GTEST_SKIP() << "ghostscript is not installed";
    const fs::path log = dir_.path / "gs.log";
    const std::string cmd = "gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=nullpage '" + output().string() + "' >'" +
                            log.string() + "' 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
    std::ifstream in(log);
    const std::string said{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(said.find("Error"), std::string::npos) << said;
}

TEST_F(Document, TheFileDeviceIsMadeAtOnceAndLeavingTheMenuPrintsNothing)
{
    const program_run r = run(document("<Esc>"));
    ASSERT_EQ(r.status, 99) << r.stderr_text;
    ASSERT_TRUE(fs::exists(output()));
    EXPECT_EQ(bytes(), "");
}

TEST_F(Document, ViewDocumentShowsThePrintedFile)
{
    const program_run r = run(document("<Enter>y<Esc><Esc>"));
    ASSERT_EQ(r.status, 99) << r.stderr_text;
    EXPECT_TRUE(shown(r, "TAVIK Report Module  -  Program Definition Document"));
}

TEST_F(Document, WithoutADefinitionNothingIsPrinted)
{
    const program_run r = run_program(built_program("report-designer"), dir_.path, "<Esc>gd");
    ASSERT_EQ(r.status, 99) << r.stderr_text;
    EXPECT_TRUE(shown(r, "No Current Program Definition"));
    EXPECT_FALSE(shown(r, "Print the report"));
    EXPECT_FALSE(fs::exists(output()));
}

TEST_F(Document, AFileDeviceThatIsALinkIsNotOpened)
{
    std::ofstream(dir_.path / "kept") << "precious";
    fs::create_symlink(dir_.path / "kept", output());
    const program_run r = run(document("<Enter>n<Esc>"));
    ASSERT_EQ(r.status, 99) << r.stderr_text;
    EXPECT_TRUE(shown(r, "Unable to open device."));
    std::ifstream in(dir_.path / "kept");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "precious");
}

}
