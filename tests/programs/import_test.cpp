// File Import through the real report designer, headless over the sample
// workspace: an old report definition, its table templates and its old
// layout, built here byte by byte, become a new definition that Save writes;
// and the old files that cannot be imported are refused with their message.
#include "tests/programs/sample_workspace.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using sample::i16;
using sample::shown;
using sample::text;

constexpr std::size_t old_rec = 236, tpl_rec = 72;
constexpr std::size_t place_at = 168, pflags_at = 180, mask_at = 87, xref_table_at = 187, xref_key_at = 198,
                      group_at = 450, form_feeds_at = 452;
constexpr std::uint32_t used = 1u << 15, xref_update = 1u << 10, dyn_range = 1u << 16, sub_totals = 1u << 17,
                        grand_total = 1u << 18, group_footer = 1u << 20, form_feeds = 1u << 21;

void put_text(std::string &b, std::size_t at, const std::string &s) { b.replace(at, s.size(), s); }

// Record 0 of an old definition file.
struct old_header {
    int version = 13;
    std::string table = "cust";
    int records = 0;             // 0: as many as the fields written
    std::string width = "100", length = "60 ";
    int page_header = 3;
    int labels = 0;
};

// A field record: table, element, mask, process codes, the four break and
// total characters, row and column on the old page.
struct old_field {
    std::string table, element, mask, processes;
    char sub_total = 'N', form_feed = 'N', group = '0', grand_total = 'N';
    int row = 1, col = 1;
};

struct tpl_line {
    std::string element;
    char key = ' ';
    std::string length, xref;
};

std::string header_bytes(const old_header &h, int records)
{
    std::string b(old_rec, '\0');
    sample::put_i16(b, 0, h.version);
    put_text(b, 6, h.table);
    sample::put_i16(b, 158, h.records != 0 ? h.records : records);
    put_text(b, 180, "custhelp");
    put_text(b, 190, h.width);
    put_text(b, 193, h.length);
    sample::put_i16(b, 196, h.page_header);
    put_text(b, 198, "nextprog");   // fills its 10 bytes with no terminator
    put_text(b, 208, "xx");         // ... and the byte after it is no part of it
    sample::put_i16(b, 228, h.labels);
    return b;
}

std::string field_bytes(const old_field &f)
{
    std::string b(old_rec, '\0');
    put_text(b, 0, f.table);
    put_text(b, 10, f.element);
    put_text(b, 20, f.mask);
    put_text(b, 50, f.processes);
    b[56] = f.sub_total;
    b[57] = f.form_feed;
    b[58] = f.group;
    b[59] = f.grand_total;
    sample::put_i16(b, 62, f.row);
    sample::put_i16(b, 64, f.col);
    return b;
}

std::string tpl_bytes(const std::vector<tpl_line> &lines)
{
    std::string out(tpl_rec, '\0');   // record 0, the template's header
    for (const auto &l : lines) {
        std::string b(tpl_rec, '\0');
        put_text(b, 0, l.element);
        b[40] = l.key;
        put_text(b, 43, l.length);
        put_text(b, 46, l.xref);
        out += b;
    }
    return out;
}

// The old page: "rNN" at the start of each row, its row number at its end.
std::string old_layout()
{
    std::string page(66 * 80, ' ');
    for (int r = 0; r < 66; ++r) {
        const std::string tag = "r" + std::to_string(100 + r + 1).substr(1);
        put_text(page, static_cast<std::size_t>(r) * 80, tag);
        put_text(page, static_cast<std::size_t>(r) * 80 + 78, std::to_string(100 + r + 1).substr(1));
    }
    return page;
}

// The old report "old" over the customers, with a link from CUSTNO to the orders.
struct old_report {
    old_header header;
    std::vector<old_field> fields = {
        {"cust", "CUSTNO", "zzzz9", "13", 'N', 'N', '0', 'N', 5, 10},
        {"cust", "NAME", std::string(20, 'X'), "203", 'Y', 'Y', '2', 'Y', 2, 30},   // '3' after a '0' counts not
        {"cust", "ADDRESS", std::string(30, 'X'), "", 'N', 'N', '0', 'N', 8, 5},
        {"orders", "ITEM", "X", "", 'N', 'N', '0', 'N', 10, 40},
    };
    // Record i describes field i of the old definition.
    std::vector<tpl_line> cust_tpl = {
        {"CUSTNO", 'P', "5", "orders"}, {"NAME", ' ', "30", ""}, {"ADDRESS", ' ', "30", ""}, {"", ' ', "", ""}};
    std::vector<tpl_line> orders_tpl = {{"CUSTNO", ' ', "5", ""}, {"ORDERNO", 'P', "6", ""}, {"ITEM", ' ', "20", ""}};
    std::string layout = old_layout();

    void write(const sample::workspace &ws) const
    {
        std::string rpt = header_bytes(header, static_cast<int>(fields.size()) + 1);
        for (const auto &f : fields) rpt += field_bytes(f);
        ws.write("old.rpt", rpt);
        ws.write("old.rxt", layout);
        std::ofstream(ws.record("cust.tpl"), std::ios::binary) << tpl_bytes(cust_tpl);
        std::ofstream(ws.record("orders.tpl"), std::ios::binary) << tpl_bytes(orders_tpl);
    }
};

// File Import of "old" as "sales", the customers' table chosen, the old
// length and width taken in the header dialog, and the definition saved.
const std::string import_sales = "i<Enter>sales<Enter>y<Enter><Enter>" + sample::repeat("<Enter>", 6) + "<Esc>";
const std::string save = "fs<Esc>";

struct place {
    int page, prompt_row, prompt_col, prompt_attr, field_row, field_col, field_attr, area;
};

place place_of(const std::string &f, std::size_t e)
{
    auto b = [&](std::size_t k) { return static_cast<int>(static_cast<signed char>(f.at(e + place_at + k))); };
    return {b(0), b(1), b(2), b(3), b(4), b(5), b(6), b(11)};
}

// The prompt and the field both at row, col in attribute attr.
void expect_at(const place &p, int row, int col, int attr, const std::string &what)
{
    EXPECT_EQ(p.prompt_row, row) << what;
    EXPECT_EQ(p.field_row, row) << what;
    EXPECT_EQ(p.prompt_col, col) << what;
    EXPECT_EQ(p.field_col, col) << what;
    EXPECT_EQ(p.prompt_attr, attr) << what;
    EXPECT_EQ(p.field_attr, attr) << what;
}

std::string imported(const old_report &old, const std::string &more = "")
{
    const sample::workspace ws;
    old.write(ws);
    const auto r = ws.run(import_sales + save + more);
    EXPECT_EQ(r.status, 99) << r.stderr_text;
    return ws.bytes("sales.rpt");
}

TEST(Import, TheNewHeaderComesFromTheOldOne)
{
    const std::string f = imported(old_report{});
    ASSERT_GE(f.size(), sample::rec);
    EXPECT_EQ(i16(f, 0), 20);                       // the current version
    EXPECT_EQ(i16(f, 2), 1);                        // pages
    EXPECT_EQ(text(f, 215, 11), "cust");
    EXPECT_EQ(text(f, 226, 11), "sales");           // the layout text file: the new name
    EXPECT_EQ(text(f, 237, 11), "custhelp");
    EXPECT_EQ(text(f, 248, 11), "nextprog");        // ten bytes, nothing after them
    EXPECT_EQ(text(f, 259, 11), "");
    EXPECT_EQ(text(f, 270, 3), "1");
    EXPECT_EQ(text(f, 273, 17), "1.3 Import");
    const std::vector<std::pair<std::size_t, int>> words = {
        {290, 0}, {292, 0}, {294, 3}, {296, 0}, {298, 0}, {300, 0}, {302, 60}, {304, 100}, {306, 0}, {310, 0}};
    for (auto [at, v] : words) EXPECT_EQ(i16(f, at), v) << at;
    EXPECT_EQ(f[313], 0);
    EXPECT_EQ(f[314], 1);
    EXPECT_EQ(f[315], 1);
    // One link: x-ref list 1, from list 0, for update.
    EXPECT_EQ(i16(f, 4 + 2), 8);                    // the orders' eight records
    EXPECT_EQ(i16(f, 124 + 2), 'U');
    EXPECT_EQ(i16(f, 164 + 2), 0);
    EXPECT_EQ(i16(f, 84 + 2), 1);
    EXPECT_EQ(i16(f, 4 + 4), 0);                    // no second one
}

TEST(Import, TheStandardMenuItemsAreSelectedAndCentred)
{
    const std::string f = imported(old_report{});
    struct item {
        const char *name;
        bool selected;
        int row, col;
    };
    // In list order; each column is 40 less half its prompt.
    const item items[] = {{"Align", true, 7, 30},   {"Print", true, 9, 32},     {"Ranges", false, 0, 0},
                          {"Keys", true, 11, 30},   {"Devices", true, 13, 34},  {"Printers", true, 15, 33},
                          {"eXit", true, 17, 38}};
    for (const item &it : items) {
        const std::size_t e = sample::element_at(f, 17, it.name);
        ASSERT_NE(e, std::string::npos) << it.name;
        EXPECT_EQ((sample::u32(f, e + pflags_at) & used) != 0, it.selected) << it.name;
        if (!it.selected) continue;
        expect_at(place_of(f, e), it.row, it.col, 5, it.name);
    }
}

TEST(Import, FieldsTakeTheirProcessesAndOldPlaces)
{
    const std::string f = imported(old_report{});
    struct expected {
        int list;
        const char *name;
        int occ;
        std::uint32_t bits;
        int row, col;
        std::string mask;
    };
    const expected fields[] = {
        // Driving-table rows lose the old page header's three lines.
        {0, "CUSTNO", 0, used | dyn_range | xref_update, 2, 10, "zzzz9"},
        // Row 2 lay in the old page header: the first row.
        {0, "NAME", 0, used | sub_totals | grand_total | group_footer | form_feeds, 1, 30, std::string(20, 'X')},
        // Every element whose name begins with the template's takes the field.
        {0, "ADDRESS", 1, used, 5, 5, std::string(30, 'X')},
        {0, "ADDRESS", 2, used, 5, 5, std::string(30, 'X')},
        // A linked-table field keeps its row; "X" becomes the key's length of 'x'.
        {1, "ITEM", 0, used, 10, 40, "xxxxxx"},
    };
    for (const expected &x : fields) {
        const std::size_t e = sample::element_at(f, x.list, x.name, x.occ);
        ASSERT_NE(e, std::string::npos) << x.name;
        EXPECT_EQ(sample::u32(f, e + pflags_at), x.bits) << x.name;
        const place p = place_of(f, e);
        EXPECT_EQ(p.page, 1) << x.name;
        expect_at(p, x.row, x.col, 1, x.name);
        EXPECT_EQ(p.area, 1) << x.name;
        EXPECT_EQ(text(f, e + 56, 31), "") << x.name;   // no prompt
        EXPECT_EQ(text(f, e + mask_at, 81), x.mask) << x.name;
    }
    const std::size_t custno = sample::element_at(f, 0, "CUSTNO"), name = sample::element_at(f, 0, "NAME");
    EXPECT_EQ(text(f, custno + xref_table_at, 11), "orders");
    EXPECT_EQ(text(f, custno + xref_key_at, 11), "ORDERNO");
    EXPECT_EQ(i16(f, custno + 48), 1);   // its x-ref list
    EXPECT_EQ(i16(f, name + group_at), 2);
    EXPECT_EQ(i16(f, name + form_feeds_at), 1);
    // Elements no field names stay out.
    EXPECT_EQ(sample::u32(f, sample::element_at(f, 0, "BALANCE") + pflags_at) & used, 0u);
}

// The painter's rows of page 0: the old layout as it was, the page header's
// three rows above the separator, the fields over it.
TEST(Import, PageZeroOfTheOldLayoutIsTheNewLayout)
{
    const sample::workspace ws;
    old_report old;
    old.write(ws);
    const auto r = ws.run(import_sales + save + "dr<Enter>");
    ASSERT_EQ(r.status, 99) << r.stderr_text;
    const auto &s = r.last();
    EXPECT_EQ(s.text(2, 1, 3), "r01");
    EXPECT_EQ(s.text(2, 79, 2), "01");
    EXPECT_EQ(s.text(4, 1, 3), "r03");
    EXPECT_NE(s.row(5).find("PAGE HEADER"), std::string::npos);
    EXPECT_EQ(s.text(6, 1, 3), "r04");
    EXPECT_EQ(s.text(7, 10, 5), "zzzz9");    // CUSTNO on the old row 5
    EXPECT_EQ(s.text(13, 1, 3), "r11");
    EXPECT_EQ(s.text(15, 40, 6), "xxxxxx");  // ITEM, data row 10: linked fields are painted too
    // The saved layout text file holds the pages of the new size.
    EXPECT_FALSE(ws.bytes("sales.rxt").empty());
}

// A report smaller than the old page takes what fits of each old row.
TEST(Import, ASmallerReportTakesTheOldRowsThatFit)
{
    const sample::workspace ws;
    old_report old;
    old.header.width = "40";
    old.header.length = "30";
    old.layout[39] = 'W';   // the last column that fits
    old.write(ws);
    const auto r = ws.run(import_sales + save + "dr<Enter>");
    ASSERT_EQ(r.status, 99) << r.stderr_text;
    const std::string f = ws.bytes("sales.rpt");
    EXPECT_EQ(i16(f, 302), 30);
    EXPECT_EQ(i16(f, 304), 40);
    const auto &s = r.last();
    EXPECT_EQ(s.text(2, 1, 40), "r01" + std::string(36, ' ') + "W");
}

// An old file that says it holds more records than it does: the fields that
// are there are imported.
TEST(Import, ARecordCountPastTheFileEndReadsOnlyTheRecordsThere)
{
    old_report old;
    old.header.records = 200;
    old.fields.resize(2);
    const std::string f = imported(old);
    ASSERT_GE(f.size(), sample::rec);
    EXPECT_EQ(text(f, 273, 17), "1.3 Import");
    EXPECT_EQ(place_of(f, sample::element_at(f, 0, "NAME")).field_col, 30);
    EXPECT_EQ(sample::u32(f, sample::element_at(f, 0, "ADDRESS", 1) + pflags_at) & used, 0u);
}

TEST(Import, OldFilesThatCannotBeImportedAreRefused)
{
    using spoiler = void (*)(const sample::workspace &, old_report &);
    struct refusal {
        const char *what;
        spoiler spoil;          // changes the old files before they are written
        spoiler after_write;    // or after
        std::string message;
        bool defined;           // the import goes on past the message
        bool custno_placed;     // the first field was imported before the failure
        bool address_placed;    // the third, after it: an element not found stops nothing
    };
    auto none = [](const sample::workspace &, old_report &) {};
    const refusal cases[] = {
        {"version 1.2", [](const sample::workspace &, old_report &o) { o.header.version = 12; }, none,
         "Cannot import old (version 1.2)", false, false, false},
        // Through the picture 9.9: a version of three digits does not fit it.
        {"version 12.3", [](const sample::workspace &, old_report &o) { o.header.version = 123; }, none,
         "Cannot import old (version ?.3)", false, false, false},
        {"missing template", none,
         [](const sample::workspace &ws, old_report &) { std::filesystem::remove(ws.record("cust.tpl")); },
         "Cannot open TPL file", false, false, false},
        {"truncated header", none,
         [](const sample::workspace &ws, old_report &) { ws.write("old.rpt", ws.bytes("old.rpt").substr(0, 100)); },
         "Cannot access import file old.rpt", false, false, false},
        {"unknown element", [](const sample::workspace &, old_report &o) { o.cust_tpl[1].element = "NOSUCH"; }, none,
         "Element NOSUCH not found in selected table", true, true, true},
        {"linked template missing", none,
         [](const sample::workspace &ws, old_report &) { std::filesystem::remove(ws.record("orders.tpl")); },
         "Cannot open XRef TPL file", true, false, false},
        {"field off the old page", [](const sample::workspace &, old_report &o) { o.fields[2].row = 67; }, none,
         "Cannot access import file old.rpt", true, true, false},
    };
    for (const refusal &c : cases) {
        const sample::workspace ws;
        old_report old;
        c.spoil(ws, old);
        old.write(ws);
        c.after_write(ws, old);
        // A refused file brings the picker back, which Esc leaves; a failure
        // in the fields comes after the header dialog.
        const std::string script = c.defined ? import_sales + "<Enter>" : "i<Enter><Enter><Esc>";
        const auto r = ws.run(script + save);
        ASSERT_EQ(r.status, 99) << c.what << r.stderr_text;
        EXPECT_TRUE(shown(r, c.message)) << c.what;
        const std::string f = ws.bytes("sales.rpt");
        if (!c.defined) {
            EXPECT_TRUE(f.empty()) << c.what;
            EXPECT_TRUE(shown(r, "No Current Program Definition")) << c.what;
            continue;
        }
        // The fields before a failure stay imported; those after it only
        // when the import went on.
        ASSERT_GE(f.size(), sample::rec) << c.what;
        const std::size_t custno = sample::element_at(f, 0, "CUSTNO");
        EXPECT_EQ((sample::u32(f, custno + pflags_at) & used) != 0, c.custno_placed) << c.what;
        const std::size_t address = sample::element_at(f, 0, "ADDRESS", 1);
        EXPECT_EQ((sample::u32(f, address + pflags_at) & used) != 0, c.address_placed) << c.what;
    }
}

}

namespace {

// However File Import ends, what follows is no import: a new definition
// after it gets the designer's own length and a blank layout.
TEST(Import, EveryWayOutEndsTheImport)
{
    struct way_out {
        const char *what;
        int version;
        std::string script;
    };
    const way_out cases[] = {
        {"refused, then Esc in the picker", 12, "i<Enter><Enter><Esc>"},
        {"Esc at the new name", 13, "i<Enter><Esc>"},
        {"Esc in the table picker", 13, "i<Enter>sales<Enter>y<Esc>"},
        {"imported and saved", 13, import_sales + save},
    };
    const std::string new_other = "<Esc>fnother<Enter>y<Enter><Enter>" + sample::repeat("<Enter>", 6) + "<Esc>";
    for (const way_out &c : cases) {
        const sample::workspace ws;
        old_report old;
        old.header.version = c.version;
        old.write(ws);
        const auto r = ws.run(c.script + new_other + save + "dr<Enter>");
        ASSERT_EQ(r.status, 99) << c.what << r.stderr_text;
        const std::string f = ws.bytes("other.rpt");
        ASSERT_GE(f.size(), sample::rec) << c.what;
        EXPECT_EQ(i16(f, 302), 66) << c.what;
        EXPECT_EQ(i16(f, 304), 80) << c.what;
        EXPECT_EQ(text(f, 273, 17), "TAVIK") << c.what;
        EXPECT_FALSE(shown(r, "r01")) << c.what;   // no row of the old layout in the painter
    }
}

}

namespace {

// A field that stands for more elements than there are x-ref slots: the
// first thirteen link, the fourteenth is told so and keeps its place only.
TEST(Import, LinksPastTheLastXrefSlotAreRefused)
{
    const sample::workspace ws;
    old_report old;
    old.write(ws);
    // The customer number, fourteen times over.
    std::string tbl = [&] {
        std::ifstream in(ws.record("cust.tbl"), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    sample::put_i16(tbl, 78 + 22, 14);
    std::ofstream(ws.record("cust.tbl"), std::ios::binary | std::ios::trunc) << tbl;

    const auto r = ws.run(import_sales + "<Enter>" + save);
    ASSERT_EQ(r.status, 99) << r.stderr_text;
    EXPECT_TRUE(shown(r, "No More X-Ref's Allowed"));
    const std::string f = ws.bytes("sales.rpt");
    ASSERT_GE(f.size(), sample::rec);
    for (int n = 1; n <= 13; ++n) {
        EXPECT_EQ(i16(f, 4 + 2 * static_cast<std::size_t>(n)), 8) << n;   // the orders' records
        const std::size_t e = sample::element_at(f, 0, "CUSTNO", n);
        ASSERT_NE(e, std::string::npos) << n;
        EXPECT_EQ(i16(f, e + 48), n) << n;
        EXPECT_EQ(sample::u32(f, e + pflags_at), used | dyn_range | xref_update) << n;
    }
    const std::size_t last = sample::element_at(f, 0, "CUSTNO", 14);
    ASSERT_NE(last, std::string::npos);
    EXPECT_EQ(sample::u32(f, last + pflags_at), used | dyn_range);
    EXPECT_EQ(i16(f, last + 48), 0);
    EXPECT_EQ(text(f, last + xref_table_at, 11), "");
    EXPECT_EQ(place_of(f, last).field_row, 2);
}

}

namespace {

// An import given up after a refusal leaves the loaded definition as it was:
// saved again, it keeps its own header.
TEST(Import, AnImportGivenUpLeavesTheLoadedDefinitionAlone)
{
    const sample::workspace ws;
    old_report old;
    old.write(ws);
    // Refused only once the old header was read.
    std::filesystem::remove(ws.record("cust.tpl"));
    const auto r = ws.run(sample::new_sales + "<Esc>" + save + "fi<Enter><Enter><Esc>s<Esc>");
    ASSERT_EQ(r.status, 99) << r.stderr_text;
    EXPECT_TRUE(shown(r, "Cannot open TPL file"));
    const std::string f = ws.bytes("sales.rpt");
    ASSERT_GE(f.size(), sample::rec);
    EXPECT_EQ(text(f, 273, 17), "TAVIK");
    EXPECT_EQ(text(f, 237, 11), "sales");
    EXPECT_EQ(i16(f, 294), 4);
    EXPECT_EQ(i16(f, 302), 66);
}

}

namespace {

// An import after the painter laid out another report (new, dropped
// unsaved: the answer "n") saves the old report's area sizes, not that
// report's.
TEST(Import, AnImportAfterDesignSavesTheOldReportsAreaSizes)
{
    const sample::workspace ws;
    // The new report's own size: the header dialog changes no size.
    old_report old;
    old.header.width = "80 ";
    old.header.length = "66 ";
    old.write(ws);
    const std::string designed = "nzzz<Enter>y<Enter><Esc><Enter> <Esc>dr<Esc><Esc>";
    const auto r = ws.run(designed + "fin" + import_sales.substr(1) + save);
    ASSERT_EQ(r.status, 99) << r.stderr_text;
    const std::string f = ws.bytes("sales.rpt");
    ASSERT_GE(f.size(), sample::rec);
    EXPECT_EQ(i16(f, 294), 3);
    for (const std::size_t at : {296u, 298u, 300u}) EXPECT_EQ(i16(f, at), 0) << at;
    EXPECT_TRUE(shown(r, "DATA AREA"));   // the painter did run
}

}
