// Generate Document in the batch designer: a batch over the sample customers
// with processes set in the designer, printed to the file device and read
// back page by page, once running on a screen and once in the background.
#include "tests/programs/doc_pages.h"
#include "tests/programs/sample_workspace.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using doc_pages::expect_numbered;
using doc_pages::expect_text;
using doc_pages::find_page;
using doc_pages::page;
using sample::repeat;
using sample::shown;

constexpr int lines = 66;   // the built-in printer's page

std::string new_batch(const char *full_screen)
{
    return "nbat<Enter>y<Enter><Enter><Enter>" + std::string(full_screen) + "<Enter><Enter>";
}
const std::string save = "<Esc>fs";
const std::string open_batch = "o<Enter>m";
// Generate Document printed to "File", the viewer declined.
const std::string document = "<Esc>gd<Enter>n<Esc>";

// Set to "Alpha" on NAME and "Beta" on ADDRESS<01>; NAME is then taken off
// the screen (display on scReen), so that only ADDRESS<01> shows there.
const std::string processes = "<Down><F4>sAlpha<Enter><Esc><Down><F4>sBeta<Enter><Esc><Up><F4>r<Esc>";

class BatchDocument : public ::testing::Test {
protected:
    testing_support::program_run run(const std::string &keys) const
    {
        auto r = ws_.run_batch(keys);
        EXPECT_EQ(r.status, 99) << r.stderr_text;
        return r;
    }
    std::vector<page> pages() const { return doc_pages::split(ws_.top_bytes("file"), lines); }
    sample::workspace ws_;
};

TEST_F(BatchDocument, AFullScreenBatchPrintsItsSevenSections)
{
    run(new_batch("y") + processes + save);
    const auto r = run(open_batch + document);
    EXPECT_TRUE(shown(r, "View Document"));
    const std::vector<page> ps = pages();
    ASSERT_FALSE(ps.empty());
    expect_numbered(ps);

    const page &cover = ps[0];
    EXPECT_EQ(cover.at(6, 5, 72), "+" + std::string(70, '-') + "+");
    EXPECT_EQ(cover.at(27, 5, 1), "+");   // 22 rows
    expect_text(cover, 8, 15, "TAVIK Batch Module  -  Program Definition Document");
    expect_text(cover, 12, 16, "Batch Name - bat");
    expect_text(cover, 15, 16, "This document contains the following sections");
    expect_text(cover, 17, 16, "  1. Batch Header Outline");
    expect_text(cover, 23, 16, "  7. Global Selection Conditions");

    const page &header = ps[1];
    expect_text(header, 3, 2, "TAVIK Program Definition Document for : bat ");
    expect_text(header, 3, 69, "Page :  1");
    expect_text(header, 4, 2, "Batch Header Information");
    expect_text(header, 10, 20, "Batch Name     - bat");
    expect_text(header, 12, 20, "Driving Table  - cust");
    expect_text(header, 14, 20, "Text File Name  - bat");
    expect_text(header, 20, 20, "Full Screen     - YES");

    // Only the displayed element is listed in the order, with its number.
    const page &order = ps[2];
    expect_text(order, 4, 2, "Processing Order and Screen Positioning   Table : cust");
    expect_text(order, 11, 1, "Order  Key   Prompt Name");
    expect_text(order, 11, 46, "Prompt      Data");
    expect_text(order, 15, 1, "  2     N    Address line");
    expect_text(order, 15, 45, "(  1,  1)  (  1, 14)");
    expect_text(order, 16, 14, "ADDRESS <1>");
    EXPECT_FALSE(order.has("NAME"));
    expect_text(order, lines - 8, 5, "U - Unique Key");

    const page *extras = find_page(ps, "Batch Extras");
    ASSERT_NE(extras, nullptr);
    expect_text(*extras, 11, 1, "Extra Field");
    expect_text(*extras, 15, 24, "No Extras Defined For This Batch");

    const page *layout = find_page(ps, "Batch Screen Layouts");
    ASSERT_NE(layout, nullptr);
    expect_text(*layout, 12, 1, "1234567890");
    expect_text(*layout, 14, 1, "Address line " + std::string(30, 'X') + " ");
    EXPECT_FALSE(layout->has("Customer name"));
    EXPECT_FALSE(layout->has("Background"));

    // Both elements with their processes; only ADDRESS<01> shows on screen.
    const page *details = find_page(ps, "Element Process Details", "Table : cust");
    ASSERT_NE(details, nullptr);
    expect_text(*details, 7, 32, "Table : cust");
    const int name = details->row_of("Short Name  : NAME");
    ASSERT_GT(name, 0);
    expect_text(*details, name + 3, 1, "Set to (Alpha)");
    EXPECT_NE(details->at(name + 4, 1, 17), "Display on Screen");
    const int address = details->row_of("Short Name  : ADDRESS <1>");
    ASSERT_GT(address, 0);
    expect_text(*details, address + 3, 1, "Set to (Beta)");
    expect_text(*details, address + 4, 1, "Display on Screen");

    const page *computes = find_page(ps, "No Computations Defined For This Batch");
    ASSERT_NE(computes, nullptr);
    EXPECT_TRUE(computes->has("No Computations Defined For This Batch"));
    const page &conditions = ps.back();
    expect_text(conditions, 4, 2, "Global Selection Conditions");
    EXPECT_TRUE(conditions.has("No Conditionals Defined For This Batch"));
}

TEST_F(BatchDocument, ABackgroundBatchPrintsItsNoticesInsteadOfTheScreen)
{
    run(new_batch("n") + "<Down><F4>sAlpha<Enter><Esc>" + save);
    run(open_batch + document);
    const std::vector<page> ps = pages();
    // Cover, header, order, extras, layout, details, computes, conditions.
    ASSERT_EQ(ps.size(), 8u);
    expect_numbered(ps);
    expect_text(ps[1], 20, 20, "Full Screen     - NO ");
    expect_text(ps[2], 15, 12, "No Prompts Displayed. This Batch Runs In The Background");
    expect_text(ps[3], 15, 13, "No Extras Defined. This Batch Runs In The Background.");
    expect_text(ps[4], 4, 2, "Batch Screen Layouts");
    expect_text(ps[4], 15, 13, "No Screen Defined. This Batch Runs In The Background.");
    expect_text(ps[5], 4, 2, "Element Process Details");
    EXPECT_TRUE(ps[5].has("Set to (Alpha)"));
    EXPECT_FALSE(ps[5].has("Display on Screen"));
}

TEST_F(BatchDocument, AConditionAndAComputeShowTheirTokens)
{
    // The condition NAME = "SMITH" on NAME; the compute "total" = BALANCE + 10.
    run(new_batch("y") + "<Down><F4>c<F4>a<Enter>=lSMITH<Enter>x<Esc><Esc>" + save +
        "<Esc>ctotal<Enter><Enter>n<F2><Down><Enter>+u10<Enter>x<Esc>fs");
    run(open_batch + document);
    const std::vector<page> ps = pages();
    expect_numbered(ps);
    // The computes have an order page of their own, without numbers.
    const page *computed = find_page(ps, "Computed Fields");
    ASSERT_NE(computed, nullptr);
    expect_text(*computed, 15, 1, "             total");

    const page *details = find_page(ps, "Element Process Details", "Table : cust");
    ASSERT_NE(details, nullptr);
    const int cond = details->row_of("Conditional Selection Defined");
    ASSERT_GT(cond, 0);
    const std::pair<int, std::string> cond_lines[] = {
        {cond + 1, "If"}, {cond + 2, "     cust.NAME "}, {cond + 3, "     = "},
        {cond + 4, "     \"SMITH\" "}, {cond + 5, "then accept input."}, {cond + 6, "Display on Screen"}};
    for (const auto &[row, text] : cond_lines) expect_text(*details, row, 1, text);

    const page *computes = find_page(ps, "Compute Name : total");
    ASSERT_NE(computes, nullptr);
    expect_text(*computes, 4, 2, "Computation Details");
    const int name = computes->row_of("Compute Name : total");
    expect_text(*computes, name + 2, 1, "        Mask : Z,ZZ9.99-");
    expect_text(*computes, name + 3, 1, "Display on Screen");
    expect_text(*computes, name + 4, 1, "Compute : total = ");
    expect_text(*computes, name + 5, 11, " cust.BALANCE ");
    expect_text(ps.back(), 4, 2, "Global Selection Conditions");
}

// The batch's conditionS command runs the global conditions list with its own
// keys; the condition it builds is kept in the batch's computes file and
// printed as the last section.
TEST_F(BatchDocument, AGlobalConditionIsBuiltFromConditionsAndPrinted)
{
    const auto made = run(new_batch("y") + "<Esc>s<F4>a<Enter>=lSMITH<Enter>x<Esc>" + save);
    EXPECT_TRUE(shown(made, " Global Conditions "));
    // The list's key line: no Order key on the conditions.
    bool keys_seen = false;
    for (const auto &sh : made.screens) {
        if (sh.rows.size() < 24 || sh.rows[3].find(" Global Conditions ") == std::string::npos) continue;
        const std::string &keys = sh.rows[23];
        if (keys.find("F4 Conditions") == std::string::npos) continue;
        keys_seen = true;
        EXPECT_EQ(keys.find("F3"), std::string::npos) << keys;
    }
    EXPECT_TRUE(keys_seen);
    EXPECT_TRUE(shown(made, "Condition for : condition1 : IF"));
    EXPECT_TRUE(shown(made, "Print Record"));

    const std::string co = ws_.batch_bytes("bat.co");
    ASSERT_EQ(co.size(), 5 * sample::co_rec);
    EXPECT_EQ(sample::text(co, sample::co_rec + 15, 31), "compcondition1");
    EXPECT_EQ(sample::i16(co, sample::co_rec + 192), 16);   // the conditions list
    const std::string def = ws_.batch_bytes("bat.upd");
    const std::size_t item = sample::element_at(def, 16, "condition1");
    ASSERT_NE(item, std::string::npos);
    EXPECT_NE(sample::u32(def, item + 180) & (1u << 15), 0u);   // selected by F4

    const auto opened = run(open_batch + "<Esc>s<F4>x<Esc><Esc>" + document);
    EXPECT_TRUE(shown(opened, "cust.NAME = \"SMITH\""));
    const std::vector<page> ps = pages();
    const page &conditions = ps.back();
    expect_text(conditions, 4, 2, "Global Selection Conditions");
    EXPECT_FALSE(conditions.has("No Conditionals Defined For This Batch"));
    const int cond = conditions.row_of("Conditional Selection Defined");
    ASSERT_GT(cond, 0);
    expect_text(conditions, cond + 1, 8, "If");
    EXPECT_TRUE(conditions.has("cust.NAME"));
    EXPECT_TRUE(conditions.has("Then Include Record"));
}

// An element's block starts a page only when it would start at its foot; a
// block that starts above it prints whole as far as the page goes, and one
// too long for the page goes on under "Continued From Previous Page" with
// nothing lost.
TEST_F(BatchDocument, AnElementsBlockBreaksOnlyWhereThePageEnds)
{
    const std::string set_and_function = "<F4>sV<Enter><Esc><F4>ufn<Enter>n<Esc>";
    std::string keys = new_batch("y");
    for (int k = 0; k < 6; ++k) keys += (k > 0 ? "<Down>" : "") + set_and_function;
    // SINCE, the sixth: NAME = "SMITH" And NAME = "JONES" And NAME = "BROWN".
    keys += "<F4>c<F4>a<Enter>=lSMITH<Enter>Aa<Enter>=lJONES<Enter>Aa<Enter>=lBROWN<Enter>x<Esc><Esc>";
    run(keys + save);
    run(open_batch + document);
    const std::vector<page> ps = pages();
    expect_numbered(ps);
    const page *since = find_page(ps, "Prompt Name : Customer since");
    ASSERT_NE(since, nullptr);
    ASSERT_NE(since, &ps.back());
    // Five blocks of eight lines from row 10 before it.
    EXPECT_EQ(since->row_of("Prompt Name : Customer since"), 51);
    EXPECT_FALSE(since->has("Continued From Previous Page"));
    expect_text(*since, 65, 1, "     cust.NAME ");
    expect_text(*since, 66, 1, std::string(80, '-'));
    const page &next = since[1];
    expect_text(next, 11, 1, "Continued From Previous Page");
    const std::pair<int, std::string> rest[] = {
        {13, "     = "}, {14, "     \"BROWN\" "}, {15, "then accept input."}, {16, "Set to (0)"},
        {17, "User Defined Function : fn"}, {18, "Display on Screen"}};
    for (const auto &[row, text] : rest) expect_text(next, row, 1, text);
}

}
