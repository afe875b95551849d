// File Import through the real batch designer, headless over the sample
// workspace: an old batch definition and its tables' templates, built here
// byte by byte, become a new batch that Save writes; old files that cannot be
// imported are refused with their message.
#include "tests/programs/sample_workspace.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using sample::i16;
using sample::shown;
using sample::text;
using sample::u32;

// Builds old-format files in memory, runs the batch designer over them with a key script, and
// checks the messages on screen and the bytes of the saved bat.upd. A default old_batch can be
// imported as it stands; a test changes the part it is about and passes it to import_of(), which
// writes the files to a fresh workspace, runs the keys and returns the run with the saved bytes.
// at() then finds an element's record in those bytes, and the offset constants are added to its
// result.
constexpr std::size_t old_rec = 224, tpl_rec = 72;
constexpr std::size_t place_at = 168, pflags_at = 180, xref_table_at = 187, xref_key_at = 198, copy_table_at = 209,
                      copy_elem_at = 220, value_at = 355, order_at = 478;
// Bits of the 32-bit word at pflags_at. Tests compare the whole word, so an extra bit fails as
// much as a missing one.
constexpr std::uint32_t copy = 1u << 4, set_to = 1u << 5, input = 1u << 9, update = 1u << 10, used = 1u << 15,
                        output = 1u << 22, append = 1u << 23;

// Offset in the new file's header of a list's kind, one 16-bit word per list: list 1 is at 124 + 2
// = 126.
std::size_t link_kind_at(int list) { return 124 + 2 * static_cast<std::size_t>(list); }

// Overwrites as many bytes as the text has, so the record keeps its length and later offsets hold.
// No terminator is written; the zeros the record was filled with serve as one. The text must end
// inside the record, or the string would grow.
void put_text(std::string &b, std::size_t at, const std::string &s) { b.replace(at, s.size(), s); }

// One field record of the old definition, as text to be placed by old_batch::write(). codes has
// only three bytes before copy_table begins.
struct old_field {
    std::string table, element, codes, copy_table, copy_elem, value;
};

// One template record: key is 'P' on the table's key element, and xref names the table that the
// element links to, or is empty.
struct tpl_line {
    std::string element;
    char key = ' ';
    std::string xref;
};

// Puts a header record before the lines. Its count includes the header itself: four lines give a
// count of 5 and 5 * 72 = 360 bytes.
std::string tpl_bytes(const std::vector<tpl_line> &lines)
{
    std::string out(tpl_rec, '\0');
    sample::put_i16(out, 4, static_cast<int>(lines.size()) + 1);
    for (const auto &l : lines) {
        std::string b(tpl_rec, '\0');
        put_text(b, 0, l.element);
        b[40] = l.key;
        put_text(b, 46, l.xref);
        out += b;
    }
    return out;
}

// The old batch "old" over the customers with the orders linked.
struct old_batch {
    int version = 13;
    int tables = 2;
    // One letter per table in header order: 'U' for cust, 'R' for orders. The letter of a linked
    // table decides the link bit and the list's kind.
    std::string letters = "UR";
    int records = -1;   // -1: the fields plus the header
    // The order here becomes the order of the rows on the new screen.
    std::vector<old_field> fields = {
        {"cust", "CUSTNO", "", "", "", ""},
        // Blanks fill the three code bytes; the '3' after them is no code.
        {"cust", "NAME", "4  ", "3rd", "", "Smith"},
        {"cust", "BALANCE", "3", "orders", "ITEM", ""},
        {"cust", "ADDRESS", "30", "comp", "TOTAL", ""},
        {"orders", "ITEM", "", "", "", ""},
    };
    // BALANCE comes after ADDRESS here but before it in the old fields, so the expected rows prove
    // that the old batch's order wins over the template's.
    std::vector<tpl_line> cust_tpl = {
        {"CUSTNO", 'P', "orders"}, {"NAME", ' ', ""}, {"ADDRESS", ' ', ""}, {"BALANCE", ' ', ""}};
    // The key record is deliberately not the first one: a link that took the first record would
    // name ORDERNO instead of CUSTNO.
    std::vector<tpl_line> orders_tpl = {{"ORDERNO", ' ', ""}, {"CUSTNO", 'P', ""}, {"ITEM", ' ', ""}};

    void write(const sample::workspace &ws) const
    {
        std::string h(old_rec, '\0');
        sample::put_i16(h, 0, version);
        sample::put_i16(h, 4, tables);
        put_text(h, 6, "cust");
        put_text(h, 16, "orders");
        put_text(h, 86, letters);
        // With the five default fields the count is 5 + 1 = 6, as the header counts as a record.
        // Setting records makes the header disagree with the file's real length.
        sample::put_i16(h, 184, records < 0 ? static_cast<int>(fields.size()) + 1 : records);
        put_text(h, 186, "bathelp");
        put_text(h, 196, "nextprog");
        std::string upd = h;
        for (const auto &f : fields) {
            std::string b(old_rec, '\0');
            put_text(b, 0, f.table);
            put_text(b, 10, f.element);
            put_text(b, 22, f.codes);
            put_text(b, 25, f.copy_table);
            put_text(b, 35, f.copy_elem);
            put_text(b, 48, f.value);
            upd += b;
        }
        ws.write_batch("old.upd", upd);
        // The stream is a temporary, so the file is flushed and closed at the end of the
        // statement, before the program is run on it.
        std::ofstream(ws.record("cust.tpl"), std::ios::binary) << tpl_bytes(cust_tpl);
        std::ofstream(ws.record("orders.tpl"), std::ios::binary) << tpl_bytes(orders_tpl);
    }
};

// File Import of "old" as "bat", the header form left as the old one made
// it, and the batch saved.
const std::string import_bat = "i<Enter>bat<Enter>y<Enter><Enter><Enter><Enter><Enter><Esc>fs<Esc>";

// The saved bytes are copied out because the workspace is local to import_of() and is gone when it
// returns.
struct imported {
    testing_support::program_run run;
    std::string upd;
};

// Uses a new workspace for each call, so one import can't see the files of another. The exit
// status is checked with EXPECT, so a failed run still returns its screens for the caller's own
// checks.
imported import_of(const old_batch &old, const std::string &keys = import_bat)
{
    const sample::workspace ws;
    old.write(ws);
    imported out{ws.run_batch(keys), ""};
    EXPECT_EQ(out.run.status, 99) << out.run.stderr_text;
    out.upd = ws.batch_bytes("bat.upd");
    return out;
}

// Reports a missing element by name but still returns npos, since an ASSERT can't be used in a
// function that returns a value. Adding an offset to npos would wrap round to a small index, which
// is why the loop over the cases skips such an element.
std::size_t at(const std::string &f, int list, const std::string &name, int occ = 0)
{
    const std::size_t e = sample::element_at(f, list, name, occ);
    EXPECT_NE(e, std::string::npos) << name;
    return e;
}

TEST(BatchImport, TheNewHeaderComesFromTheOldOne)
{
    const imported out = import_of(old_batch{});
    const std::string &f = out.upd;
    // The lines below index the string directly, so a short or missing file has to stop the test
    // here.
    ASSERT_GE(f.size(), sample::rec);
    EXPECT_EQ(i16(f, 2), 1);                        // one screen
    EXPECT_EQ(text(f, 215, 11), "cust");
    EXPECT_EQ(text(f, 226, 11), "bat");
    EXPECT_EQ(text(f, 237, 11), "bathelp");
    EXPECT_EQ(text(f, 248, 11), "nextprog");
    // The old version number 13 is written with its last digit as the decimal.
    EXPECT_EQ(text(f, 273, 17), "1.3 Import");
    EXPECT_EQ(i16(f, 308), 1);                      // Full Screen
    EXPECT_EQ(f[313], 0);
    EXPECT_EQ(f[314], 1);
    EXPECT_EQ(f[315], 1);
}

TEST(BatchImport, FieldsAreStackedWithTheirProcessesAndOrder)
{
    const imported out = import_of(old_batch{});
    const std::string &f = out.upd;
    ASSERT_GE(f.size(), sample::rec);
    // The single old ADDRESS field becomes occurrences 1 and 2, each with a row of its own. The
    // five old fields thus take rows 1 to 6, with the orders' ITEM last.
    struct want {
        const char *name;
        int occ;
        std::uint32_t pflags;
        int row, order;
    } cases[] = {
        {"CUSTNO", 0, used | input, 1, 0},   // orders: 'R'
        {"NAME", 0, used | set_to, 2, 1},
        {"BALANCE", 0, used | copy, 3, 2},
        {"ADDRESS", 1, used, 4, 0},   // a copy from a compute keeps no Copy
        {"ADDRESS", 2, used, 5, 0},
    };
    for (const auto &c : cases) {
        const std::size_t e = at(f, 0, c.name, c.occ);
        if (e == std::string::npos) continue;
        EXPECT_EQ(u32(f, e + pflags_at), c.pflags) << c.name << c.occ;
        EXPECT_EQ(f[e + place_at], 1) << c.name;
        // The row is stored at both 1 and 4 bytes into the place, while the bytes at 2 and 5 stay
        // 1: everything is stacked in the first column.
        EXPECT_EQ(f[e + place_at + 1], c.row) << c.name << c.occ;
        EXPECT_EQ(f[e + place_at + 2], 1) << c.name;
        EXPECT_EQ(f[e + place_at + 4], c.row) << c.name << c.occ;
        EXPECT_EQ(f[e + place_at + 5], 1) << c.name;
        EXPECT_EQ(f[e + place_at + 11], 0) << c.name;   // the area byte
        EXPECT_EQ(i16(f, e + order_at), c.order) << c.name << c.occ;
    }
    const std::size_t custno = at(f, 0, "CUSTNO");
    ASSERT_NE(custno, std::string::npos);
    EXPECT_EQ(text(f, custno + xref_table_at, 11), "orders");
    EXPECT_EQ(text(f, custno + xref_key_at, 11), "CUSTNO");   // the linked template's key record
    const std::size_t name = at(f, 0, "NAME");
    ASSERT_NE(name, std::string::npos);
    EXPECT_EQ(text(f, name + value_at, 31), "Smith");
    const std::size_t balance = at(f, 0, "BALANCE");
    ASSERT_NE(balance, std::string::npos);
    EXPECT_EQ(text(f, balance + copy_table_at, 11), "orders");
    EXPECT_EQ(text(f, balance + copy_elem_at, 12), "ITEM");
    const std::size_t address = at(f, 0, "ADDRESS", 1);
    ASSERT_NE(address, std::string::npos);
    // The source of the copy is kept even though the Copy bit is not set for a compute.
    EXPECT_EQ(text(f, address + copy_table_at, 11), "comp");
    EXPECT_EQ(text(f, address + copy_elem_at, 12), "TOTAL");
    // The linked table's field on its x-ref list, the next row.
    const std::size_t item = at(f, 1, "ITEM");
    ASSERT_NE(item, std::string::npos);
    EXPECT_EQ(u32(f, item + pflags_at), used);
    // The row count runs on from the driving table's list: rows 1 to 5 are taken there, so this is
    // row 6.
    EXPECT_EQ(f[item + place_at + 1], 6);
}

TEST(BatchImport, TheLinkBitAndTheListsKindFollowTheOldLetter)
{
    const struct {
        char letter;
        std::uint32_t bit;
        int kind;
    } cases[] = {{'R', input, 'I'}, {'U', update, 'U'}, {'X', update, 'U'}, {'O', output, 'O'}, {'A', append, 'A'}};
    for (const auto &c : cases) {
        old_batch old;
        // The first letter belongs to the driving table and stays 'U'; only the one for orders
        // varies.
        old.letters = std::string("U") + c.letter;
        const imported out = import_of(old);
        const std::string &f = out.upd;
        ASSERT_GE(f.size(), sample::rec) << c.letter;
        const std::size_t custno = at(f, 0, "CUSTNO");
        ASSERT_NE(custno, std::string::npos);
        EXPECT_EQ(u32(f, custno + pflags_at), used | c.bit) << c.letter;
        EXPECT_EQ(i16(f, link_kind_at(1)), c.kind) << c.letter;
    }
}

TEST(BatchImport, ALinkedTableTheHeaderDoesNotListGivesNoLink)
{
    old_batch old;
    // The name "orders" and its letter are still in the header, but the count now ends the list
    // after cust. The template's link finds no list, and CUSTNO comes in without a link bit.
    old.tables = 1;
    const imported out = import_of(old);
    EXPECT_TRUE(shown(out.run, "XRef list error: list for orders not found"));
    const std::size_t custno = at(out.upd, 0, "CUSTNO");
    ASSERT_NE(custno, std::string::npos);
    EXPECT_EQ(u32(out.upd, custno + pflags_at), used);
}

TEST(BatchImport, TheRecordCountIsHeldToTheFile)
{
    // The file really holds 6 records, the header included. Both counts point far past its end,
    // 32767 being the largest a signed 16-bit field can hold.
    for (int records : {32767, 200}) {
        old_batch old;
        old.records = records;
        const imported out = import_of(old);
        EXPECT_FALSE(shown(out.run, "Cannot access import file")) << records;
        // ITEM is the last record of the old file, so finding it shows that the import read up to
        // the real end.
        EXPECT_NE(sample::element_at(out.upd, 1, "ITEM"), std::string::npos) << records;
    }
}

TEST(BatchImport, ALinkedTemplateWithoutAKeyRecordIsNamed)
{
    old_batch old;
    // The same table without its 'P': there is no key element to name, so the link is dropped
    // while CUSTNO itself is still imported.
    old.orders_tpl = {{"ORDERNO", ' ', ""}, {"CUSTNO", ' ', ""}};
    // Two messages: this one and the orders' list that was never built.
    const imported out = import_of(old, "i<Enter>bat<Enter>y<Enter><Enter><Enter><Enter><Enter><Esc><Esc>fs<Esc>");
    EXPECT_TRUE(shown(out.run, "No key field in XRef TPL file"));
    const std::size_t custno = at(out.upd, 0, "CUSTNO");
    ASSERT_NE(custno, std::string::npos);
    EXPECT_EQ(u32(out.upd, custno + pflags_at), used);
}

TEST(BatchImport, OldFilesThatCannotBeImportedAreRefused)
{
    // Picks the old file and then only leaves with Esc. Nothing is saved, so these cases look at
    // the screen alone.
    const std::string pick = "i<Enter><Esc><Esc>";
    {
        old_batch old;
        old.version = 12;
        EXPECT_TRUE(shown(import_of(old, pick).run, "Cannot import old (version 1.2)"));
    }
    {
        old_batch old;
        old.version = 123;   // three digits: more than the picture 9.9 holds
        EXPECT_TRUE(shown(import_of(old, pick).run, "Cannot import old (version ?.3)"));
    }
    {
        old_batch old;
        // Table names are 10 bytes apart from offset 6 and the letters start at 86, which leaves
        // room for 8 names; 9 is the first count beyond that.
        old.tables = 9;
        EXPECT_TRUE(shown(import_of(old, pick).run, "Cannot import old (number of tables)"));
    }
    {
        old_batch old;
        // Goes in between CUSTNO and NAME, so one field is imported before the failure and the
        // others come after it.
        old.fields.insert(old.fields.begin() + 1, {"cust", "NOSUCH", "", "", "", ""});
        const imported out = import_of(old);
        EXPECT_TRUE(shown(out.run, "Element NOSUCH not found in TPL"));
        // The import stops there, keeping what came before it.
        const std::size_t name = at(out.upd, 0, "NAME");
        ASSERT_NE(name, std::string::npos);
        // NAME still has a record in the new batch, so the used bit, not its presence, tells
        // whether the import reached it.
        EXPECT_EQ(u32(out.upd, name + pflags_at) & used, 0u);
        EXPECT_NE(u32(out.upd, at(out.upd, 0, "CUSTNO") + pflags_at) & used, 0u);
    }
}

}
