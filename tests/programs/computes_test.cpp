// A compute and a global condition built token by token through the Compute
// and conditionS commands, found in the computes file after Save and shown
// again after Open.
#include "tests/programs/sample_workspace.h"

#include <gtest/gtest.h>

namespace {

using sample::co_rec;
using sample::i16;
using sample::new_sales;
using sample::shown;
using sample::text;

const std::string save = "fs<Esc>";

// One record of the computes file.
struct co_record {
    int kind, tokens;
    std::string table, name;
    int type;
    std::string text, table_part, field_part;
    int index;
    std::uint32_t ident;
    int list;
};

co_record co_at(const std::string &f, int n)
{
    const std::size_t at = static_cast<std::size_t>(n) * co_rec;
    return {i16(f, at),
            i16(f, at + 2),
            text(f, at + 4, 11),
            text(f, at + 15, 31),
            static_cast<unsigned char>(f.at(at + 46)),
            text(f, at + 47, 33),
            text(f, at + 107, 41),
            text(f, at + 176, 12),
            i16(f, at + 150),
            sample::u32(f, at + 188),
            i16(f, at + 192)};
}

bool shown_at(const testing_support::program_run &r, int row, int col, const std::string &what)
{
    for (const auto &s : r.screens)
        if (s.text(row, col, static_cast<int>(what.size())) == what) return true;
    return false;
}

// "total" = BALANCE + 10: the picker opens on the computes, F2 goes on to the
// customer table, whose second numeric element is BALANCE.
TEST(Computes, AComputeIsBuiltSavedAndOpenedAgain)
{
    const sample::workspace ws;
    const auto made = ws.run(new_sales + "<Esc>ctotal<Enter><Enter>n<F2><Down><Enter>+u10<Enter>x<Esc>" + save);
    ASSERT_EQ(made.status, 99) << made.stderr_text;
    EXPECT_TRUE(shown_at(made, 4, 6, "<Computes>"));
    EXPECT_TRUE(shown_at(made, 4, 22, "<Region>"));
    EXPECT_TRUE(shown(made, "Compute Name"));
    EXPECT_TRUE(shown(made, "cust.BALANCE + 10"));

    const std::string co = ws.bytes("sales.co");
    ASSERT_EQ(co.size(), 5 * co_rec);
    EXPECT_EQ(i16(co, 0), 5);   // the next free record
    const co_record h = co_at(co, 1);
    EXPECT_EQ(h.kind, 2);
    EXPECT_EQ(h.tokens, 3);
    EXPECT_EQ(h.table, "comp");
    EXPECT_EQ(h.name, "total");
    EXPECT_EQ(h.type, 'N');
    EXPECT_EQ(h.text, "Z,ZZ9.99-");
    EXPECT_EQ(h.list, 19);
    const co_record field = co_at(co, 2);
    EXPECT_EQ(field.kind, 3);
    EXPECT_EQ(field.type, 3);   // a number field
    EXPECT_EQ(field.text, "cust.BALANCE");
    EXPECT_EQ(field.table_part, "cust");
    EXPECT_EQ(field.field_part, "BALANCE");
    EXPECT_EQ(field.ident, 4u);
    EXPECT_EQ(field.list, 0);
    EXPECT_EQ(co_at(co, 3).type, 18);
    EXPECT_EQ(co_at(co, 3).text, "+");
    EXPECT_EQ(co_at(co, 4).type, 4);
    EXPECT_EQ(co_at(co, 4).text, "10");

    // The compute is an item of the computes list, selected.
    const std::string def = ws.bytes("sales.rpt");
    const std::size_t item = sample::element_at(def, 19, "total");
    ASSERT_NE(item, std::string::npos);
    EXPECT_EQ(text(def, item, 11), "comp");
    EXPECT_EQ(def.at(item + 22), 'N');
    EXPECT_NE(sample::u32(def, item + 180) & (1u << 15), 0u);

    // F7 on the compute after Open shows its expression again.
    const auto opened = ws.run("o<Enter>c<F7>x<Esc><Esc>");
    ASSERT_EQ(opened.status, 99) << opened.stderr_text;
    EXPECT_TRUE(shown_at(opened, 6, 6, "total"));
    EXPECT_TRUE(shown(opened, "F5 Add F6 Del F7 Chg"));
    EXPECT_TRUE(shown(opened, " comp.total "));
    EXPECT_TRUE(shown(opened, "cust.BALANCE + 10"));
}

// Global condition 1: NAME = "SMITH", through F4 on the conditions list.
TEST(Computes, AGlobalConditionIsBuiltSavedAndOpenedAgain)
{
    const sample::workspace ws;
    const auto made = ws.run(new_sales + "<Esc>s<F4>a<Enter>=lSMITH<Enter>x<Esc>" + save);
    ASSERT_EQ(made.status, 99) << made.stderr_text;
    EXPECT_TRUE(shown_at(made, 4, 5, " Global Conditions "));
    EXPECT_TRUE(shown(made, "Condition for : condition1 : IF"));
    EXPECT_TRUE(shown(made, "Print Record"));

    const std::string co = ws.bytes("sales.co");
    ASSERT_EQ(co.size(), 5 * co_rec);
    const co_record h = co_at(co, 1);
    EXPECT_EQ(h.kind, 0);
    EXPECT_EQ(h.tokens, 3);
    EXPECT_EQ(h.name, "compcondition1");
    EXPECT_EQ(h.type, 'c');
    EXPECT_EQ(h.index, -1);
    EXPECT_EQ(h.list, 16);
    const std::pair<int, std::string> tokens[] = {{1, "cust.NAME"}, {9, "="}, {2, "\"SMITH\""}};
    for (int k = 0; k < 3; ++k) {
        const co_record t = co_at(co, 2 + k);
        EXPECT_EQ(t.kind, 1) << k;
        EXPECT_EQ(t.type, tokens[k].first) << k;
        EXPECT_EQ(t.text, tokens[k].second) << k;
    }
    EXPECT_EQ(co_at(co, 2).ident, 2u);   // NAME's dictionary id

    // The condition item was selected by F4.
    const std::string def = ws.bytes("sales.rpt");
    const std::size_t item = sample::element_at(def, 16, "condition1");
    ASSERT_NE(item, std::string::npos);
    EXPECT_NE(sample::u32(def, item + 180) & (1u << 15), 0u);

    const auto opened = ws.run("o<Enter>s<F4>x<Esc><Esc>");
    ASSERT_EQ(opened.status, 99) << opened.stderr_text;
    EXPECT_TRUE(shown(opened, "cust.NAME = \"SMITH\""));
}

// A condition left without tokens is not written.
TEST(Computes, AnEmptyConditionIsNotSaved)
{
    const sample::workspace ws;
    const auto r = ws.run(new_sales + "<Esc>s<F4>x<Esc>" + save);
    ASSERT_EQ(r.status, 99) << r.stderr_text;
    const std::string co = ws.bytes("sales.co");
    ASSERT_EQ(co.size(), co_rec);
    EXPECT_EQ(i16(co, 0), 1);
}

}
