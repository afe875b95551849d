// The computes file: created when missing, written from the "comp" node byte
// by byte, and read back into it.
#include "tests/support/kinds/test_kinds.h"
#include "runtime/env/env_settings.h"
#include "designer/computes/co_file.h"
#include "designer/lists/def_lists.h"
#include "designer/dict_nodes/dict_nodes.h"
#include "designer/lists/generators.h"
#include "model/records/elemrec.h"
#include "model/records/text_field.h"
#include "designer/startup/init_lists.h"
#include "designer/exprs/expr_state.h"
#include "model/records/lst_no.h"
#include "tests/support/screen_fixture.h"
#include "tests/support/temp_dir.h"
#include "wexlo.h"

#include <string>

namespace {
// These tests pin the layout of the .co file by saving dictionary nodes, reading the raw bytes and
// loading them back. The file is a run of 194-byte records: record 0 holds the next free record
// number, and each condition or compute is a header record followed by one record per token. The
// first two bytes of a later record tell its sort: 0 for a condition header, 1 for a token, 2 for
// a compute header. The dictionary, the lists, the keep filter and co_next_free are global, so the
// fixture and the tests set them up again before relying on them.
const designer_kind test_kind = [] {
    designer_kind k = testing_support::report_test_kind();
    k.front_macro = "$G$"; k.menu_letters = ""; k.table_extra_lines = false;
    return k;
}();
// Installs the kind during static initialisation, before any test runs. It must stay below
// test_kind, since objects in one source file are initialised in order of declaration.
const bool kind_installed = testing_support::test_kind_override(test_kind);
}

namespace {

using namespace designer;

// Reads a little-endian signed 16-bit value: bytes 05 00 give 5 and FF FF give -1. The unsigned
// casts keep a low byte of 0x80 or more from spreading its sign into the high byte.
int i16_at(const std::string &b, std::size_t at)
{
    return static_cast<std::int16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}
std::string text_at(const std::string &b, std::size_t at, std::size_t n)
{
    // Cuts the fixed-width field at its first NUL; a field with no NUL comes back at its full n
    // bytes.
    const std::string s = b.substr(at, n);
    return s.substr(0, s.find('\0'));
}

class CoFile : public testing_support::ScreenTest {
protected:
    temp_dir dir;
    int fd = -1;
    void SetUp() override
    {
        ScreenTest::SetUp();
        closeall();
        env::env_rec r;
        env::give_settings(r);
        // Points entries 1 to 5 at the temporary directory, so whichever of them a file is looked
        // up in, it lands there. Entry 0 keeps its setting.
        for (int k = 1; k <= 5; ++k) r.directories[static_cast<std::size_t>(k)] = dir.path.string();
        env::take_settings(r);
        // Clears a filter left by an earlier test; one test below installs a filter that rejects
        // every node and does not remove it.
        set_co_keep(nullptr);
        add_table_node(dict, "comp", "", "", lst_no::computes);
        add_table_node(dict, "cust", "", "", lst_no::main_table);
    }
    void TearDown() override
    {
        free_dict();
        closeall();
        ScreenTest::TearDown();
    }
    // The condition "custNAME" (of list 0): cust.QTY[02] = 5, the field from a linked table.
    elemnode *condition()
    {
        // The node goes in with the table and field names run together, ident 3 and index 1. Being
        // of class 'c', it ends up under "comp" although its list is the main table.
        elemnode *c = add_elem_node(dict, "custNAME", 0, 'c', 'c', 3, lst_no::main_table, 1);
        expr_state s;
        init_expr(s, dict, c, 1);
        token_values f;
        f.kind = 3;
        f.text = "cust.QTY";
        f.occurrence = 2;
        f.index = 1;
        f.subtype = '9';
        f.ident = 8;
        // Twelve characters on purpose: the file keeps ten, so the name comes back as ORDERSLINK.
        f.link_name = "ORDERSLINK12";
        f.xref_name = "CUSTNO";
        add_token(s, f);
        token_values eq;
        eq.kind = 9;
        eq.text = "=";
        add_token(s, eq);
        token_values five;
        five.kind = 4;
        five.text = "5";
        add_token(s, five);
        return c;
    }
};

TEST_F(CoFile, AMissingFileIsCreatedWithNextFreeOne)
{
    // A stale value, so that the 1 expected below can only come from creating the file.
    co_next_free = 9;
    ASSERT_GE(open_co("sales", &fd), 0);
    EXPECT_EQ(co_next_free, 1);
    closef(fd);
    EXPECT_EQ(dir.read("sales.co"), std::string("\x01\x00", 2) + std::string(192, '\0'));
    ASSERT_GE(open_co("sales", &fd), 0);   // now it exists: opened, not made again
    EXPECT_EQ(load_conds(fd), 0);
}

TEST_F(CoFile, SaveWritesHeadersAndTokensByteForByte)
{
    condition();
    add_elem_node(dict, "total", 0, 'N', 'N', 4, lst_no::computes, 0);   // no tokens: not written
    ASSERT_GE(open_co("sales", &fd), 0);
    save_co("sales", &fd);
    closef(fd);
    const std::string b = dir.read("sales.co");
    // Five records: the file header, the condition's header and its three tokens. The compute
    // without tokens adds none.
    ASSERT_EQ(b.size(), 5 * 194u);
    EXPECT_EQ(i16_at(b, 0), 5);
    EXPECT_EQ(b.substr(2, 192), std::string(192, '\0'));

    // Record 1, the condition's header. The offsets below are relative to the record, not to the
    // file.
    const std::string h = b.substr(194, 194);
    EXPECT_EQ(i16_at(h, 0), 0);
    EXPECT_EQ(i16_at(h, 2), 3);
    EXPECT_EQ(text_at(h, 4, 11), "comp");
    EXPECT_EQ(text_at(h, 15, 31), "custNAME");
    EXPECT_EQ(h[46], 'c');
    EXPECT_EQ(text_at(h, 80, 11), "FLINK");
    EXPECT_EQ(text_at(h, 91, 16), "ELINK");
    EXPECT_EQ(i16_at(h, 148), 0);
    EXPECT_EQ(i16_at(h, 150), 1);
    EXPECT_EQ(i16_at(h, 168), 'c');
    EXPECT_EQ(i16_at(h, 188), 3);
    EXPECT_EQ(i16_at(h, 192), 0);

    const std::string t = b.substr(2 * 194, 194);
    // Starting from zeros and comparing the whole record also checks that every byte not set below
    // is zero.
    std::string want(194, '\0');
    auto put16 = [&](std::size_t at, int v) {
        want[at] = static_cast<char>(v & 0xff);
        want[at + 1] = static_cast<char>((v >> 8) & 0xff);
    };
    put16(0, 1);
    want[46] = 3;
    // The full name is stored at 47 and also split at the dot: "cust" goes to 107 and "QTY" to
    // 176.
    want.replace(47, 8, "cust.QTY");
    want.replace(80, 6, "CUSTNO");
    want.replace(91, 10, "ORDERSLINK");   // at most 10 characters
    want.replace(107, 4, "cust");
    put16(148, 2);
    put16(150, 1);
    put16(168, '9');
    want.replace(176, 3, "QTY");
    put16(188, 8);
    put16(192, 0);
    EXPECT_EQ(t, want);

    // Record 4 is the third token, the constant 5; record 3, the equals sign, is not examined.
    const std::string c = b.substr(4 * 194, 194);
    EXPECT_EQ(i16_at(c, 0), 1);
    EXPECT_EQ(c[46], 4);
    EXPECT_EQ(text_at(c, 47, 33), "5");
    EXPECT_EQ(text_at(c, 107, 41), "");   // a constant has no table part
}

TEST_F(CoFile, ConditionsComeBackWithTheirTokens)
{
    condition();
    ASSERT_GE(open_co("sales", &fd), 0);
    save_co("sales", &fd);
    closef(fd);
    // Empties the dictionary so that whatever is found afterwards must have come from the file.
    free_dict();
    add_table_node(dict, "comp", "", "", lst_no::computes);
    add_table_node(dict, "cust", "", "", lst_no::main_table);
    ASSERT_GE(open_co("sales", &fd), 0);
    // Taken from the first two bytes of the file: records 0 to 4 are used, so 5 is next.
    EXPECT_EQ(co_next_free, 5);
    EXPECT_EQ(load_co_nodes(fd, 2), 0);   // no computes
    ASSERT_EQ(load_conds(fd), 1);
    const elemnode *e = dict->elems;
    ASSERT_NE(e, nullptr);
    EXPECT_STREQ(e->name, "custNAME");
    EXPECT_EQ(e->index, 1);
    EXPECT_EQ(e->ident, 3);
    EXPECT_EQ(e->type_class, 'c');
    // Joining the texts with a bar checks the number and order of the tokens in one comparison.
    std::string texts;
    for (const tokennode *t = e->tokens; t; t = t->next) texts += std::string(t->text) + "|";
    EXPECT_EQ(texts, "cust.QTY|=|5|");
    EXPECT_EQ(e->tokens->ident, 8);
    EXPECT_EQ(e->tokens->occurrence, 2);
    EXPECT_STREQ(e->tokens->link_name, "ORDERSLINK");
}

TEST_F(CoFile, ANodeNoLongerInTheDefinitionIsDroppedAndTheFileHoldsOnlyWhatWasWritten)
{
    condition();
    ASSERT_GE(open_co("sales", &fd), 0);
    save_co("sales", &fd);
    // Set only after the first save, so that the second one has a longer file to replace: 970
    // bytes shrink to the 194 of the header alone.
    set_co_keep([](const elemnode &) { return false; });
    save_co("sales", &fd);
    closef(fd);
    const std::string b = dir.read("sales.co");
    EXPECT_EQ(b.size(), 194u);   // written whole: nothing of the longer file before
    EXPECT_EQ(i16_at(b, 0), 1);
}

// One list-19 item, as the list editors leave it.
void *one_compute_item()
{
    static bool given = false;
    // Alternates between one item and null. The null ends the list, and the next call after it
    // would start a fresh one.
    given = !given;
    if (!given) return nullptr;
    elemrec *e = new_item(lst_no::computes);
    set_text(e->table, "comp");
    set_text(e->name, "total");
    // 29 characters, which with the closing NUL fill the 30-byte field at offset 118 exactly; the
    // next field starts at 148.
    set_text(e->prompt, "Total Due 123456789012345678X");
    set_text(e->mask, "99,999.99");
    e->type = 'N';
    e->order = 5;
    e->place.page = 1;
    e->place.field_row = 4;
    e->place.area = 2;
    e->pflags = 0x10;
    return e;
}

TEST_F(CoFile, AComputeKeepsItsItemAndComesBackAsListNineteen)
{
    init_lists();
    def_hdr = defhdr{};
    sel_lst(lst_no::computes);
    // The item must be in list 19 before the save, because the mask, prompt, position and flags in
    // the record come from it and not from the dictionary node.
    build_lst(one_compute_item);
    elemnode *c = add_elem_node(dict, "total", 0, 'N', 'N', 2, lst_no::computes, 0);
    expr_state s;
    init_expr(s, dict, c, 2);
    token_values f;
    f.kind = 3;
    f.text = "cust.QTY";
    add_token(s, f);
    // A compute whose list-19 item has gone is not written.
    init_expr(s, dict, add_elem_node(dict, "gone", 0, 'N', 'N', 3, lst_no::computes, 0), 2);
    add_token(s, f);
    ASSERT_GE(open_co("sales", &fd), 0);
    save_co("sales", &fd);
    closef(fd);
    const std::string b = dir.read("sales.co");
    // File header, the header of "total" and its single token; "gone" leaves no trace.
    ASSERT_EQ(b.size(), 3 * 194u);
    const std::string h = b.substr(194, 194);
    EXPECT_EQ(i16_at(h, 0), 2);
    EXPECT_EQ(h[46], 'N');
    EXPECT_EQ(text_at(h, 47, 33), "99,999.99");
    EXPECT_EQ(text_at(h, 118, 30), "Total Due 123456789012345678X");
    EXPECT_EQ(i16_at(h, 152), 1);
    EXPECT_EQ(i16_at(h, 160), 4);
    EXPECT_EQ(i16_at(h, 166), 5);
    EXPECT_EQ(i16_at(h, 168), 'N');
    EXPECT_EQ(i16_at(h, 170), 2);
    EXPECT_EQ(i16_at(h, 172), 0x10);
    EXPECT_EQ(i16_at(h, 192), 19);

    free_dict();
    // Empties the lists as well as the dictionary, so the item checked below is rebuilt from the
    // file.
    init_lists();
    add_table_node(dict, "comp", "", "", lst_no::computes);
    add_table_node(dict, "cust", "", "", lst_no::main_table);
    ASSERT_GE(open_co("sales", &fd), 0);
    load_computes(fd);
    sel_lst(lst_no::computes);
    // load_computes has to come first: next_comp_item then hands the computes to build_lst one at
    // a time, and the reader is cleared afterwards.
    build_lst(next_comp_item);
    set_comp_reader(nullptr);
    const auto *item = static_cast<const elemrec *>(lst_tab[lst_no::computes].head->data);
    EXPECT_EQ(text(item->name), "total");
    EXPECT_EQ(text(item->prompt), "Total Due 123456789012345678X");
    EXPECT_EQ(text(item->mask), "99,999.99");
    EXPECT_EQ(item->order, 5);
    EXPECT_EQ(item->place.area, 2);
    ASSERT_NE(dict->elems, nullptr);
    EXPECT_STREQ(dict->elems->name, "total");
    // The count of numeric computes is restored by loading too, not only by adding nodes by hand.
    EXPECT_EQ(dict->n_numeric, 1);
    ASSERT_NE(dict->elems->tokens, nullptr);
    EXPECT_STREQ(dict->elems->tokens->text, "cust.QTY");
}

}
