// Generate Document in the screen designer as a user meets it: a screen
// definition over the sample customers built in the designer (its header, a
// range on CUSTNO, CUSTNO moved by F7 onto a new second screen with text
// typed there, a condition and a compute), printed to the file device and read back page by page.
#include "tests/programs/doc_pages.h"
#include "tests/programs/screen_shell_workspace.h"

#include <gtest/gtest.h>

namespace {

using doc_pages::expect_numbered;
using doc_pages::expect_text;
using doc_pages::find_page;
using doc_pages::page;
using sample::repeat;
using sample::shown;
using namespace screen_ws;

constexpr int lines = 66;   // the built-in printer's page

// Help file, password and designer kept; Records 12; Auto Update No, Query
// Boxes Yes, I/O Messages No; Screen Type Both; Next Prog "nextone".
const std::string header_fields = "<Enter><Enter><Enter>" + repeat("<Del>", 2) + "12" + "nyn" +
                                  "<Down><Down><Enter>" + "nextone<Enter>";
// A range on CUSTNO; overflow wrap and the condition NAME = "SMITH" on NAME;
// a compute "total" = BALANCE + 10; then Design: F7 moves CUSTNO onto a new
// second screen, where "Hello" is typed on row 3.
const std::string build = "m<F4>ay123<Enter>99999<Enter><Esc>"
                          "<Down><F4>wc<F4>a<Enter>=lSMITH<Enter>x<Esc><Esc><Esc>fs<Esc>"
                          "ctotal<Enter><Enter>n<F2><Down><Enter>+u10<Enter>x<Esc>"
                          "d<F7><Enter>y<F3><Down><Down>Hello<Esc><Esc>fs<Esc>";
// Generate Document printed to "File", the viewer declined.
const std::string document = "gd<Enter>n<Esc>";

class ScreenDocument : public ::testing::Test {
protected:
    std::vector<page> pages() const
    {
        std::ifstream in(ws_.screen("").parent_path().parent_path() / "file", std::ios::binary);
        return doc_pages::split({std::istreambuf_iterator<char>(in), {}}, lines);
    }
    workspace ws_;
};

TEST_F(ScreenDocument, TheEightSectionsOfADesignedScreenGoToTheFileDevice)
{
    ASSERT_EQ(ws_.run(new_sales + header_fields + save).status, 99);
    const auto r = ws_.run(open_sales + build + document);
    ASSERT_EQ(r.status, 99) << r.stderr_text;
    EXPECT_TRUE(shown(r, "Print the report"));
    EXPECT_TRUE(shown(r, "View Document"));
    const std::vector<page> ps = pages();
    // Cover, header, the order of screens 1 and 2 and of the computes' screen,
    // menu options, extras, the layouts of screens 1 and 2, formats,
    // computations, conditions.
    ASSERT_EQ(ps.size(), 12u);
    expect_numbered(ps);

    const page &cover = ps[0];
    EXPECT_EQ(cover.at(6, 5, 72), "+" + std::string(70, '-') + "+");
    EXPECT_EQ(cover.at(26, 5, 1), "+");   // 21 rows
    expect_text(cover, 8, 15, "TAVIK Screen Module  -  Program Definition Document");
    expect_text(cover, 12, 16, "Screen Name - sales");
    expect_text(cover, 17, 16, "  1. Screen Header Outline");
    expect_text(cover, 18, 16, "  2. Processing Order and Screen Positioning");
    expect_text(cover, 24, 16, "  8. Global Conditions");

    const page &header = ps[1];
    expect_text(header, 3, 2, "TAVIK Program Definition Document for : sales ");
    expect_text(header, 3, 69, "Page :  1");
    expect_text(header, 4, 2, "Screen Header Information");
    const std::pair<int, std::string> header_lines[] = {
        {10, "Screen Name     - sales"}, {12, "Table Name      - cust"},    {14, "Text File Name  - sales"},
        {22, "Records         - 12"},    {24, "Auto Update     - NO "},     {26, "Query Boxes     - YES"},
        {28, "I/O Messages    - NO "},   {30, "Screen Type     - Key & Menu"}, {32, "Next Program    - nextone"}};
    for (const auto &[row, text] : header_lines) expect_text(header, row, 20, text);

    // The order pages: NAME stays on screen 1, CUSTNO is on screen 2.
    const page &first = ps[2];
    expect_text(first, 4, 2, "Processing Order and Screen Positioning   Table : cust");
    expect_text(first, 7, 25, "Screen Number :   1");
    expect_text(first, 8, 25, std::string(18, '-') + " ");
    expect_text(first, 15, 1, "  2     N    Customer name");
    expect_text(first, 16, 14, "NAME ");
    expect_text(first, 15, 45, "(  2,  1)  (  2, 15)");
    expect_text(first, lines - 9, 2, "+" + std::string(76, '-') + "+");
    expect_text(first, lines - 8, 5, "U - Unique Key");
    expect_text(first, lines - 8, 30, "1 - Normal");
    expect_text(first, lines - 8, 57, " 9 - User Colour 1");
    EXPECT_GT(first.row_of("8 - Bold and Blink"), lines - 9);
    const page &second = ps[3];
    expect_text(second, 7, 25, "Screen Number :   2");
    expect_text(second, 15, 1, "  1     U    Customer number");
    expect_text(second, 16, 14, "CUSTNO ");
    expect_text(second, 15, 45, "(  1,  1)  (  1, 17)");
    expect_text(second, 15, 71, " 2    1");
    EXPECT_FALSE(second.has("NAME"));
    const page &computed = ps[4];
    expect_text(computed, 4, 44, "Computed Fields");
    expect_text(computed, 7, 25, "Screen Number :   1");
    expect_text(computed, 15, 1, "20000        total");

    const page &options = ps[5];
    expect_text(options, 4, 2, "Menu Options");
    expect_text(options, 11, 20, "Key         Action          Prompt");
    expect_text(options, 15, 2, "Add");
    expect_text(options, 16, 2, "Add");
    expect_text(options, 15, 20, "F2");
    expect_text(options, 15, 33, "Add");
    expect_text(options, 15, 47, "(  3,  1)");   // stacked below CUSTNO and NAME
    expect_text(options, 18, 2, "Change");
    expect_text(options, lines - 11, 2, "+");   // the shared legend
    expect_text(ps[6], 15, 24, "No Extras Defined For This Screen");

    // Layouts: the screen from print row 14, the elements and the options
    // over it, the key line under it (Both: each option's key and label).
    const page &layout2 = ps[8];
    expect_text(layout2, 4, 2, "Screen Layouts");
    expect_text(layout2, 7, 25, "Screen Number :   2");
    expect_text(layout2, 11, 1, "         1");
    expect_text(layout2, 12, 1, "1234567890");
    expect_text(layout2, 14, 1, "Customer number 999999 ");
    expect_text(layout2, 16, 1, "Hello ");
    expect_text(layout2, 37, 1, " F1 Help  F2 Add  F3 Chg  F4 Del  F5 Inq  ");
    expect_text(layout2, 38, 1, "-----");   // the second ruler
    const page &layout1 = ps[7];
    expect_text(layout1, 7, 25, "Screen Number :   1");
    expect_text(layout1, 14, 1, std::string(20, ' '));   // CUSTNO's row, left for screen 2
    expect_text(layout1, 15, 1, "Customer name " + std::string(30, 'X') + " ");
    // The options, stacked with the elements by the first Design.
    expect_text(layout1, 16, 1, "Add ");
    expect_text(layout1, 19, 1, "Inquire ");
    EXPECT_FALSE(layout1.has("Customer number"));
    EXPECT_FALSE(layout1.has("Hello"));
    EXPECT_FALSE(layout1.has("Z,ZZ9.99-"));   // computes are not marked

    const page &formats = ps[9];
    expect_text(formats, 4, 2, "Display Formats and Validation Criteria");
    expect_text(formats, 7, 32, "Table : cust");
    const int field = formats.row_of("Field :   1");
    ASSERT_GT(field, 0);
    expect_text(formats, field, 20, "Prompt Name : Customer number");
    expect_text(formats, field + 1, 20, "Short Name  : CUSTNO");
    expect_text(formats, field + 2, 20, "      Mask  : 999999");
    expect_text(formats, field + 3, 1, "Display on Screen :   2");
    expect_text(formats, field + 4, 1, "Range Check Defined : (123) to (99999)");

    const int name = formats.row_of("Field :   2");
    ASSERT_GT(name, field);
    expect_text(formats, name + 1, 20, "Short Name  : NAME");
    const std::pair<int, std::string> name_lines[] = {
        {4, "Conditional Selection Defined"}, {5, "       If"}, {6, "           cust.NAME"}, {7, "           ="},
        {8, "           \"SMITH\""}, {9, "       then accept input."}, {10, "Overflow Wrap is enabled."}};
    for (const auto &[offset, text] : name_lines) expect_text(formats, name + offset, 1, text + " ");
    expect_text(formats, name + 11, 1, std::string(80, '-'));

    const page &computes = ps[10];
    expect_text(computes, 4, 2, "Computation Details");
    const int compute = computes.row_of("Compute Name : total");
    ASSERT_GT(compute, 0);
    expect_text(computes, compute - 1, 1, std::string(80, '-'));
    const std::pair<int, std::string> compute_lines[] = {{1, "      Prompt : total"}, {2, "        Mask : Z,ZZ9.99-"},
                                                         {3, "Compute : total = "},  {4, "           cust.BALANCE "},
                                                         {5, "           + "},       {6, "           10 "}};
    for (const auto &[offset, text] : compute_lines) expect_text(computes, compute + offset, 1, text);
    expect_text(ps[11], 4, 2, "Global Conditions");
    EXPECT_TRUE(ps[11].has("No Conditionals Defined For This Screen"));
    EXPECT_EQ(find_page(ps, "Report"), nullptr);
}

// A new definition whose elements are neither selected nor placed: the
// header's defaults and the layouts for screen 0.
TEST_F(ScreenDocument, ANewDefinitionPrintsItsDefaultsAndNoPrompts)
{
    const auto r = ws_.run(new_sales + save + document);
    ASSERT_EQ(r.status, 99) << r.stderr_text;
    const std::vector<page> ps = pages();
    // No element is on a screen: section 2 has no page.
    ASSERT_EQ(ps.size(), 8u);
    expect_numbered(ps);
    expect_text(ps[1], 24, 20, "Auto Update     - YES");
    expect_text(ps[1], 30, 20, "Screen Type     - Menu Bar  ");
    expect_text(ps[2], 4, 2, "Menu Options");
    const page &layouts = ps[4];
    expect_text(layouts, 4, 2, "Screen Layouts");
    expect_text(layouts, 7, 25, "Screen Number :   0");
    expect_text(layouts, 15, 24, "No Prompts Defined For This Screen");
    expect_text(ps[5], 10, 24, "No Prompts Defined For This Table");
}

// CUSTNO selected (which puts it on screen 1) and de-selected again: the
// layout of screen 1 is printed, with no prompt over it, but section 2 has
// no Used element to show.
TEST_F(ScreenDocument, AnElementSelectedAndDeselectedLeavesItsScreenButNoPrompt)
{
    ASSERT_EQ(ws_.run(new_sales + save).status, 99);
    const auto r = ws_.run(open_sales + "m  <Esc>fs<Esc>" + document);
    ASSERT_EQ(r.status, 99) << r.stderr_text;
    const std::vector<page> ps = pages();
    ASSERT_EQ(ps.size(), 9u);
    expect_text(ps[2], 7, 25, "Screen Number :   1");
    expect_text(ps[2], 15, 24, "No Prompts Defined For This Screen");
    const page &layout = ps[5];
    expect_text(layout, 4, 2, "Screen Layouts");
    expect_text(layout, 7, 25, "Screen Number :   1");
    EXPECT_FALSE(layout.has("Customer number"));
    expect_text(layout, 37, 1, " F1 Help  Enter Select  Esc Exit  ");
    expect_text(ps[6], 10, 24, "No Prompts Defined For This Table");
}

// Without a definition the command refuses and prints nothing.
TEST_F(ScreenDocument, NoDocumentWithoutADefinition)
{
    // The File pull-down stands open at start.
    const auto r = ws_.run("<Esc>" + document);
    ASSERT_EQ(r.status, 99) << r.stderr_text;
    EXPECT_TRUE(shown(r, "No Current Program Definition"));
    EXPECT_TRUE(pages().empty());
}

}
