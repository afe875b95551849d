// File Import through the real screen designer, headless over the sample
// workspace: an old screen definition, its table templates and its screen
// text, built here byte by byte, become a new definition that Save writes;
// the old files that cannot be imported are refused with their message.
#include "tests/programs/screen_shell_workspace.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using sample::i16;
using sample::shown;
using sample::text;
using sample::u32;
using namespace screen_ws;

// The old .scr file is a plain run of 272-byte records, so a record count times old_rec is a valid
// cut point. A plane is one screen's 23 rows of 80 columns, 1840 bytes.
constexpr std::size_t old_rec = 272, tpl_rec = 72, plane = 23 * 80;
// Offsets inside one element of the saved definition, counted from the position that element_at
// returns.
constexpr std::size_t prompt_at = 56, mask_at = 87, place_at = 168, xref_table_at = 187, xref_key_at = 198,
                      copy_table_at = 209, copy_elem_at = 220;
// Bits of the 32-bit word that the tests read 180 bytes into an element. The tests compare the
// whole word, so an unexpected extra bit fails them too.
constexpr std::uint32_t protect = 1u << 0, popup = 1u << 1, range = 1u << 2, copy = 1u << 4, set_to = 1u << 5,
                        increment = 1u << 6, xref_input = 1u << 9, space = 1u << 14, used = 1u << 15;

// Overwrites as many bytes as s has, so the record keeps its length as long as the text ends
// inside it. No terminator is written; a shorter text is ended by the zeros the record was filled
// with.
void put_text(std::string &b, std::size_t at, const std::string &s) { b.replace(at, s.size(), s); }

struct old_header {
    // The version times ten: 13 is read as 1.3 and 12 as 1.2.
    int version = 13;
    int screens = 2;
    int records = 3;
    std::string letters = "AC";
    int menu_row = 23;
};

// A display entry of a linked table's field.
struct old_xref {
    // The record number in the linked table's template, where record 0 is the count: 3 is ITEM in
    // orders_tpl. Fields without a display entry leave it 0.
    int record = 0;
    // A blank below keeps the data on the prompt's row. ITEM has '1' here and its prompt on row 6,
    // and the import is expected to put its data on row 7.
    char below = ' ', prompt_attr = 1, field_attr = 1, source = '3';
    int field_col = 1, prompt_row = 1, prompt_col = 1;
    std::string mask;
};

// The fields below are filled by position, so the order of these members must match the lists in
// old_screen. The byte offsets are set apart from it, in field_bytes.
struct old_field {
    char selected = 'Y', no_prompt = ' ';
    // Each character of codes asks for one process, and up to four fit. A repeated code changes
    // nothing: "7799" is expected to give just space and set_to.
    std::string prompt, mask, codes, low, high;
    int prompt_row = 1, prompt_col = 1, screen = 1, prompt_attr = 1, field_attr = 1;
    char below = ' ';
    int field_col = 1;
    char protect = 'N';
    int order = 0;
    old_xref xref{};
    std::string popup;
    int popup_row = 0, popup_col = 0;
};

// The extra data of one field, named by its number counted from 1. The importer meets these
// records in field order, so a number that does not match the field it is working on is an error.
struct old_extra {
    int field = 0;
    std::string value, copy_table, copy_elem;
};

// One element of a table template. The length is kept as text, and the import takes the width of
// an "X" mask from it: "30" for NAME gives a mask of thirty x's.
struct tpl_line {
    std::string element, prompt;
    char key = ' ';
    std::string length, xref;
};

std::string header_bytes(const old_header &h)
{
    // The zero fill ends the shorter texts and leaves the bytes that no line here sets at 0.
    std::string b(old_rec, '\0');
    sample::put_i16(b, 0, h.version);
    put_text(b, 6, "cust");
    sample::put_i16(b, 158, h.screens);
    put_text(b, 160, "custhelp");
    put_text(b, 170, h.letters);
    put_text(b, 176, "nextprog10");   // fills its 10 bytes with no terminator
    sample::put_i16(b, 194, h.records);
    // A single byte, unlike the version, screens and records, which are written with put_i16.
    b[197] = static_cast<char>(h.menu_row);
    return b;
}

// Lays one field out at the fixed offsets of the old format. The texts are not cut to their room,
// so one that is too long would run into its neighbour: codes has 52 to 55, and the low value
// starts at 56.
std::string field_bytes(const old_field &f)
{
    std::string b(old_rec, '\0');
    b[0] = f.selected;
    b[1] = f.no_prompt;
    put_text(b, 2, f.prompt);
    put_text(b, 32, f.mask);
    put_text(b, 52, f.codes);
    put_text(b, 56, f.low);
    put_text(b, 70, f.high);
    const old_xref &x = f.xref;
    // From here to byte 103 lies the display entry of the linked table, kept within the record of
    // the field that carries the link.
    sample::put_i16(b, 94, x.record);
    b[96] = x.below;
    b[97] = x.prompt_attr;
    b[98] = x.field_attr;
    b[99] = x.source;
    b[100] = static_cast<char>(x.field_col);
    b[101] = static_cast<char>(x.prompt_row);
    b[102] = static_cast<char>(x.prompt_col);
    put_text(b, 103, x.mask);
    put_text(b, 244, f.popup);
    sample::put_i16(b, 254, f.popup_row);
    sample::put_i16(b, 256, f.popup_col);
    b[258] = static_cast<char>(f.prompt_row);
    b[259] = static_cast<char>(f.prompt_col);
    b[260] = static_cast<char>(f.screen);
    b[261] = static_cast<char>(f.prompt_attr);
    b[262] = static_cast<char>(f.field_attr);
    b[263] = f.below;
    b[264] = static_cast<char>(f.field_col);
    b[266] = f.protect;
    sample::put_i16(b, 268, f.order);
    return b;
}

// An extra block is as long as a field record, though it uses little of it, so the file can be
// read as one sequence of equal records.
std::string extra_bytes(const old_extra &x)
{
    std::string b(old_rec, '\0');
    sample::put_i16(b, 0, x.field);
    put_text(b, 2, x.value);
    put_text(b, 78, x.copy_table);
    put_text(b, 88, x.copy_elem);
    return b;
}

std::string tpl_bytes(const std::vector<tpl_line> &lines)
{
    std::string out(tpl_rec, '\0');   // record 0 counts the records, itself included
    // Five lines give a count of 6, because the counting record is included.
    sample::put_i16(out, 4, static_cast<int>(lines.size()) + 1);
    for (const auto &l : lines) {
        std::string b(tpl_rec, '\0');
        put_text(b, 0, l.element);
        put_text(b, 10, l.prompt);
        b[40] = l.key;
        put_text(b, 43, l.length);
        put_text(b, 46, l.xref);
        out += b;
    }
    return out;
}

// Screen k of the old text: "sK rNN" at the start of each row and the row
// number at its end, in attribute k + 3.
std::string old_text(int screens)
{
    // Each screen is a plane of characters followed by a plane of attributes, 3680 bytes together.
    // Marking both ends of a row lets a test notice text that has moved by a row or a column.
    std::string out;
    for (int k = 0; k < screens; ++k) {
        std::string chars(plane, ' ');
        for (int r = 0; r < 23; ++r) {
            // Adding 100 and dropping the first digit pads to two places: row index 0 gives "101"
            // and then "01", and index 22 gives "23".
            const std::string nn = std::to_string(100 + r + 1).substr(1);
            put_text(chars, static_cast<std::size_t>(r) * 80, "s" + std::to_string(k + 1) + " r" + nn);
            put_text(chars, static_cast<std::size_t>(r) * 80 + 78, nn);
        }
        out += chars + std::string(plane, static_cast<char>(k + 3));
    }
    return out;
}

// The old screen "old" over the customers, CUSTNO linked to the orders.
struct old_screen {
    old_header header;
    std::vector<old_field> fields = {
        // CUSTNO: a link with a display entry of the orders' ITEM and a popup.
        {'Y', ' ', "Customer:", "zzzz9", "4", "", "", 2, 3, 1, 2, 3, ' ', 14, 'N', 1,
         {3, '1', 3, 4, '2', 30, 6, 10, "X"}, "custpop", 5, 20},
        // NAME: no prompt, the data below, protected, a range; on screen 2.
        {'Y', 'B', "Name:", "X", "3", "A", "M", 4, 5, 2, 1, 2, '2', 5, 'Y', 2, {}, "", 0, 0},
        // ADDRESS: a space list and a default; the low value's '3' comes
        // after the four code bytes and is no code.
        {'Y', ' ', "Address:", "X", "7799", "3", "", 6, 3, 1, 1, 1, ' ', 14, 'N', 3, {}, "", 0, 0},
        // BALANCE: a range from the mask, more nines than a 32-bit number holds.
        {'Y', ' ', "Balance:", "Z9999999999.99", "6", "", "", 8, 3, 1, 1, 1, ' ', 14, 'N', 4, {}, "", 0, 0},
        // SINCE: copied from the orders, and not selected.
        {'N', ' ', "Since:", "MM-DD-YY", "8", "", "", 9, 3, 1, 1, 1, ' ', 14, 'N', 5, {}, "", 0, 0},
    };
    // In the order of the fields they belong to: 3 is ADDRESS with its default, 5 is SINCE with
    // the table and element it is copied from.
    std::vector<old_extra> extras = {{3, "Main Street", "", ""}, {5, "", "orders", "ODATE"}};
    // The old fields carry no element names, so the first field belongs to the first line here,
    // the second to the second, and so on. Renaming the third line therefore makes ADDRESS the
    // unknown element.
    std::vector<tpl_line> cust_tpl = {{"CUSTNO", "Customer number", 'P', "5", "orders"},
                                      {"NAME", "Customer name", ' ', "30", ""},
                                      {"ADDRESS", "Address line", ' ', "25", ""},
                                      {"BALANCE", "Balance", ' ', "10", ""},
                                      {"SINCE", "Customer since", ' ', "4", ""}};
    std::vector<tpl_line> orders_tpl = {{"CUSTNO", "Customer number", ' ', "5", ""},
                                        {"ORDERNO", "Order number", 'P', "6", ""},
                                        {"ITEM", "Item ordered", ' ', "20", ""}};
    // Holds as many screens as the header announces; a test that wants a shorter file replaces it.
    std::string text = old_text(2);

    // The order in old.scr is fixed: header, fields, extras, here 8 records or 2176 bytes. The
    // template streams are temporaries that close at the end of their statements, so the files are
    // complete before the designer runs.
    void write(const workspace &ws) const
    {
        std::string scr = header_bytes(header);
        for (const auto &f : fields) scr += field_bytes(f);
        for (const auto &x : extras) scr += extra_bytes(x);
        ws.write("old.scr", scr);
        ws.write("old.sxt", text);
        std::ofstream(ws.record("cust.tpl"), std::ios::binary) << tpl_bytes(cust_tpl);
        std::ofstream(ws.record("orders.tpl"), std::ios::binary) << tpl_bytes(orders_tpl);
    }
};

// File Import of "old" as "sales", the header form left from its table, and
// the definition saved.
const std::string import_sales = "i<Enter>sales<Enter>y<Enter><Enter><Esc>";
const std::string save_it = "fs<Esc>";

// The results of one import, with the layout text already unpacked so that tests can index it by
// plane.
struct imported_files {
    testing_support::program_run run;
    std::string scr, sxt;
};

// Imports into a workspace of its own, so cases cannot see each other's files. The saved bytes are
// read out before that workspace goes away. The status is checked with EXPECT because ASSERT
// cannot be used in a function that returns a value.
imported_files imported(const old_screen &old)
{
    const workspace ws;
    old.write(ws);
    imported_files out{ws.run(import_sales + save_it), "", ""};
    EXPECT_EQ(out.run.status, 99) << out.run.stderr_text;
    out.scr = ws.bytes("sales.scr");
    out.sxt = sample::unpacked(ws.bytes("sales.sxt"));
    return out;
}

struct place {
    int screen, prompt_row, prompt_col, prompt_attr, field_row, field_col, field_attr;
};

// Reads the seven consecutive bytes in the order of the members of place. The position must be
// checked against npos first: adding the offset to npos wraps round to a small number that at()
// would accept.
place place_of(const std::string &f, std::size_t e)
{
    // Going through unsigned char keeps a byte above 127 from turning negative.
    auto b = [&](std::size_t k) { return static_cast<int>(static_cast<unsigned char>(f.at(e + place_at + k))); };
    return {b(0), b(1), b(2), b(3), b(4), b(5), b(6)};
}

// Each member is compared by itself, so one run reports all that differ, labelled with the
// element's name.
void expect_place(const place &p, const place &want, const std::string &what)
{
    EXPECT_EQ(p.screen, want.screen) << what;
    EXPECT_EQ(p.prompt_row, want.prompt_row) << what;
    EXPECT_EQ(p.prompt_col, want.prompt_col) << what;
    EXPECT_EQ(p.prompt_attr, want.prompt_attr) << what;
    EXPECT_EQ(p.field_row, want.field_row) << what;
    EXPECT_EQ(p.field_col, want.field_col) << what;
    EXPECT_EQ(p.field_attr, want.field_attr) << what;
}

TEST(ScreenImport, TheNewHeaderComesFromTheOldOne)
{
    const imported_files out = imported(old_screen{});
    const std::string &f = out.scr;
    ASSERT_GE(f.size(), sample::rec);
    EXPECT_EQ(i16(f, 0), 20);
    EXPECT_EQ(i16(f, 2), 2);                        // the old screens
    EXPECT_EQ(text(f, 215, 11), "cust");
    EXPECT_EQ(text(f, 226, 11), "sales");           // the layout text file: the new name
    EXPECT_EQ(text(f, 237, 11), "custhelp");
    EXPECT_EQ(text(f, 248, 11), "nextprog10");      // ten bytes, nothing after them
    EXPECT_EQ(text(f, 270, 3), " 3");
    // Built from the old version number 13, while the new definition has its own version in its
    // first two bytes.
    EXPECT_EQ(text(f, 273, 17), "1.3 Import");
    EXPECT_EQ(i16(f, 294), 0);
    EXPECT_EQ(i16(f, 302), 23);
    EXPECT_EQ(i16(f, 304), 80);
    EXPECT_EQ(i16(f, 306), 0);
    EXPECT_EQ(f[313], 0);                           // Auto Update
    EXPECT_EQ(f[314], 1);                           // Query Boxes
    EXPECT_EQ(f[315], 1);                           // I/O Messages
    // The link of CUSTNO: x-ref list 1, an input link from list 0.
    EXPECT_GT(i16(f, 4 + 2), 0);
    // The + 2 in these offsets steps past entry 0 to entry 1 of a list of two-byte values. The
    // link's type is stored as a character code in such a value.
    EXPECT_EQ(i16(f, 124 + 2), 'I');
    EXPECT_EQ(i16(f, 164 + 2), 0);
    EXPECT_EQ(i16(f, 84 + 2), 1);
}

// Values below 1 become 1 and values above 76 become 76; 76 itself stays. 32767 is the largest
// signed 16-bit value, so the limit is tested at the end of the old field's range. The stored text
// is two characters wide, right-aligned.
TEST(ScreenImport, RecordsAreHeldToTheDesignersBound)
{
    const struct {
        int old;
        std::string stored;
    } cases[] = {{0, " 1"}, {-5, " 1"}, {76, "76"}, {200, "76"}, {32767, "76"}};
    for (const auto &c : cases) {
        old_screen old;
        old.header.records = c.old;
        const imported_files out = imported(old);
        ASSERT_GE(out.scr.size(), sample::rec) << c.old;
        EXPECT_EQ(text(out.scr, 270, 3), c.stored) << c.old;
    }
}

// The imported Records text is right-aligned (" 2"): stepping through it in
// the import's header form and again in File Header keeps it, unrefused.
TEST(ScreenImport, TheImportedRecordsAreAcceptedAsTheyStand)
{
    const workspace ws;
    old_screen old;
    old.header.records = 2;
    old.write(ws);
    // The same keys serve both forms: they step down through Records, so the field is entered and
    // left again, and then leave the form.
    const std::string through_records = sample::repeat("<Down>", 6) + "<Esc>";
    const auto r = ws.run("i<Enter>sales<Enter>y<Enter>" + through_records + save_it + "fh" + through_records + save_it);
    EXPECT_EQ(r.status, 99) << r.stderr_text;
    EXPECT_FALSE(r.shows("Min : 1 - Max :"));
    // On the field the number stands left-aligned for editing: in the
    // import's form (no name on the title row yet) and in File Header.
    bool in_import = false, in_file_header = false;
    // The conditional expression yields one of the two flags as an assignable object. A screen
    // with Records showing "2 " sets in_import when row 1 lacks the name "sales", and
    // in_file_header otherwise.
    for (const auto &s : r.screens)
        if (s.text(12, 15, 17) == "Records ...... : " && s.text(12, 33, 2) == "2 ")
            (s.row(1).find("sales") == std::string::npos ? in_import : in_file_header) = true;
    EXPECT_TRUE(in_import);
    EXPECT_TRUE(in_file_header);
    const std::string f = ws.bytes("sales.scr");
    ASSERT_GE(f.size(), sample::rec);
    EXPECT_EQ(text(f, 270, 3), " 2");
}

TEST(ScreenImport, FieldsTakeTheirPlacesAndProcesses)
{
    const imported_files out = imported(old_screen{});
    const std::string &f = out.scr;
    const std::size_t custno = sample::element_at(f, 0, "CUSTNO");
    ASSERT_NE(custno, std::string::npos);
    // Code '4' with a popup name gives the input link and the popup. The display entry adds no bit
    // here; it shows up on ITEM in the linked list.
    EXPECT_EQ(u32(f, custno + 180), used | popup | xref_input);
    EXPECT_EQ(text(f, custno + prompt_at, 31), "Customer:");
    EXPECT_EQ(text(f, custno + mask_at, 81), "zzzz9");
    expect_place(place_of(f, custno), {1, 2, 3, 2, 2, 14, 3}, "CUSTNO");
    EXPECT_EQ(i16(f, custno + order_at), 1);
    EXPECT_EQ(text(f, custno + xref_table_at, 11), "orders");
    EXPECT_EQ(text(f, custno + xref_key_at, 11), "CUSTNO");
    // The copy names are filled in for a link as well, although the copy bit is not set.
    EXPECT_EQ(text(f, custno + copy_table_at, 11), "orders");
    EXPECT_EQ(text(f, custno + copy_elem_at, 12), "CUSTNO");
    EXPECT_EQ(text(f, custno + line_items_at, 3), "1 ");
    EXPECT_EQ(text(f, custno + popup_at, 11), "custpop");
    // The first two values are the popup's old row and column; the other three are expected to be
    // 1.
    const int box[] = {5, 20, 1, 1, 1};
    for (std::size_t k = 0; k < 5; ++k) EXPECT_EQ(i16(f, custno + box_at + 2 * k), box[k]) << k;

    const std::size_t name = sample::element_at(f, 0, "NAME");
    ASSERT_NE(name, std::string::npos);
    EXPECT_EQ(u32(f, name + 180), used | protect | range);
    // The 'B' in no_prompt drops the old "Name:" text, yet the prompt's row, column and attribute
    // are still carried over.
    EXPECT_EQ(text(f, name + prompt_at, 31), "");
    EXPECT_EQ(text(f, name + mask_at, 81), std::string(30, 'x'));
    // The prompt is on row 4 and below is '2', but the data is expected on row 5, one row down and
    // not two.
    expect_place(place_of(f, name), {2, 4, 5, 1, 5, 5, 2}, "NAME");
    EXPECT_EQ(text(f, name + low_at, 30), "A");
    EXPECT_EQ(text(f, name + high_at, 30), "M");

    // The table lists ADDRESS twice, and the single old field must be applied to both occurrences.
    for (int occ : {1, 2}) {
        const std::size_t address = sample::element_at(f, 0, "ADDRESS", occ);
        ASSERT_NE(address, std::string::npos) << occ;
        EXPECT_EQ(u32(f, address + 180), used | space | set_to) << occ;
        // The old file holds no such list; the import supplies it for code '7'.
        EXPECT_EQ(text(f, address + values_at, 81), "Y,N");
        EXPECT_EQ(text(f, address + default_at, 31), "Main Street");
        EXPECT_EQ(text(f, address + mask_at, 81), std::string(25, 'x'));
    }

    const std::size_t balance = sample::element_at(f, 0, "BALANCE");
    ASSERT_NE(balance, std::string::npos);
    EXPECT_EQ(u32(f, balance + 180), used | range);
    // The mask Z9999999999.99 has eleven digit places before the point, so the upper bound is
    // eleven nines. It passes 4294967295, which a 32-bit number could not hold, and the decimals
    // are not counted.
    EXPECT_EQ(text(f, balance + high_at, 30), "99999999999");
    EXPECT_EQ(text(f, balance + low_at, 30), "0");

    const std::size_t since = sample::element_at(f, 0, "SINCE");
    ASSERT_NE(since, std::string::npos);
    // A field that was not selected lacks the used bit but still keeps its process.
    EXPECT_EQ(u32(f, since + 180), copy);
    EXPECT_EQ(text(f, since + copy_table_at, 11), "orders");
    EXPECT_EQ(text(f, since + copy_elem_at, 12), "ODATE");
}

// For code '6' the upper bound has a nine for each digit place before the point, so ZZZ,ZZ9 gives
// 999999 with the comma skipped, and a mask without digit places gives 0. With '3' as well, the
// explicit 50 wins over the mask's 999, and a low value of -5 is raised to 0 while 7 stays.
TEST(ScreenImport, RangesFromTheMaskAndWithAnExplicitOne)
{
    const struct {
        std::string codes, mask, low, high, want_low, want_high;
        std::uint32_t bits;
    } cases[] = {
        {"6", "999.99", "", "", "0", "999", range},
        {"6", "ZZZ,ZZ9", "", "", "0", "999999", range},
        {"6", "xx", "", "", "0", "0", range},
        {"36", "999", "-5", "50", "0", "50", range},
        {"36", "999", "7", "50", "7", "50", range},
        {"A", "99", "", "", "", "", increment},
    };
    for (const auto &c : cases) {
        old_screen old;
        // Index 3 is BALANCE, which the extra blocks call field 4.
        old.fields[3].codes = c.codes;
        old.fields[3].mask = c.mask;
        old.fields[3].low = c.low;
        old.fields[3].high = c.high;
        // Code 'A' takes its start value from an extra block. It has to go between those of fields
        // 3 and 5, or the blocks would be out of step with the fields.
        if (c.codes == "A") old.extras.insert(old.extras.begin() + 1, {4, "100", "", ""});
        const imported_files out = imported(old);
        const std::size_t balance = sample::element_at(out.scr, 0, "BALANCE");
        ASSERT_NE(balance, std::string::npos) << c.codes << c.mask;
        EXPECT_EQ(u32(out.scr, balance + 180), used | c.bits) << c.codes << c.mask;
        EXPECT_EQ(text(out.scr, balance + low_at, 30), c.want_low) << c.codes << c.mask;
        EXPECT_EQ(text(out.scr, balance + high_at, 30), c.want_high) << c.codes << c.mask;
        if (c.codes == "A") {
            EXPECT_EQ(text(out.scr, balance + default_at, 31), "100");
        }
    }
}

TEST(ScreenImport, LinkedFieldsTakeTheirDisplayEntries)
{
    const imported_files out = imported(old_screen{});
    const std::string &f = out.scr;
    // List 0 is the main table and list 1 the one that CUSTNO's link to the orders creates, so
    // ITEM is searched for there.
    const std::size_t item = sample::element_at(f, 1, "ITEM");
    ASSERT_NE(item, std::string::npos);
    EXPECT_EQ(u32(f, item + 180), used);
    EXPECT_EQ(text(f, item + prompt_at, 31), "Item ordered");   // the template's prompt
    EXPECT_EQ(text(f, item + mask_at, 81), std::string(20, 'x'));
    // The display entry has no screen number of its own; ITEM is expected on screen 1, where
    // CUSTNO is.
    expect_place(place_of(f, item), {1, 6, 10, 3, 7, 30, 4}, "ITEM");
}

// Three, six and four letters with two blanks between the words make 17 columns. Half of the
// remaining 63, rounded down, gives column 31, and the next words start at 31 + 5 = 36 and 36 + 8
// = 44. eXit is selected although the old letters name just Add and Change.
TEST(ScreenImport, TheMenuStandsCentredOnTheOldMenuRow)
{
    const imported_files out = imported(old_screen{});
    const std::string &f = out.scr;
    // "AC" on row 23: the last row a screen has, 22, and Add, Change, eXit
    // from column 31.
    const struct {
        const char *name;
        bool selected;
        int col;
    } items[] = {{"Add", true, 31}, {"Change", true, 36}, {"eXit", true, 44}, {"Delete", false, 0},
                 {"Inquire", false, 0}};
    for (const auto &i : items) {
        const std::size_t e = sample::element_at(f, 17, i.name);
        ASSERT_NE(e, std::string::npos) << i.name;
        EXPECT_EQ((u32(f, e + 180) & used) != 0, i.selected) << i.name;
        // Items that are not selected have no place to compare.
        if (!i.selected) continue;
        expect_place(place_of(f, e), {1, 22, i.col, 5, 22, i.col, 5}, i.name);
    }
}

// Two screens of two planes each make 7360 bytes. The rows and attributes must arrive exactly as
// old_text wrote them, so the imported prompts are not written into this text.
TEST(ScreenImport, TheOldScreensBecomeTheLayout)
{
    const imported_files out = imported(old_screen{});
    ASSERT_EQ(out.sxt.size(), 4 * plane);
    for (int k = 0; k < 2; ++k) {
        const std::size_t chars = 2 * k * plane, attrs = chars + plane;
        for (int r = 0; r < 23; ++r) {
            const std::string nn = std::to_string(100 + r + 1).substr(1);
            const std::size_t row = chars + static_cast<std::size_t>(r) * 80;
            EXPECT_EQ(out.sxt.substr(row, 6), "s" + std::to_string(k + 1) + " r" + nn) << k << ' ' << r;
            EXPECT_EQ(out.sxt.substr(row + 78, 2), nn) << k << ' ' << r;
        }
        EXPECT_EQ(out.sxt.substr(attrs, plane), std::string(plane, static_cast<char>(k + 3))) << k;
    }
}

TEST(ScreenImport, AShortOrMissingScreenTextLeavesBlankScreens)
{
    {
        old_screen old;
        // The header still announces two screens, so the import has to fill the second by itself,
        // with blanks in attribute 1.
        old.text = old_text(1);   // the second screen is not there
        const imported_files out = imported(old);
        ASSERT_EQ(out.sxt.size(), 4 * plane);
        EXPECT_EQ(out.sxt.substr(0, 6), "s1 r01");
        EXPECT_EQ(out.sxt.substr(2 * plane, plane), std::string(plane, ' '));
        EXPECT_EQ(out.sxt.substr(3 * plane, plane), std::string(plane, '\1'));
    }
    {
        const workspace ws;
        old_screen{}.write(ws);
        // Must follow write, which creates the file.
        std::filesystem::remove(ws.screen("old.sxt"));
        // The message comes once the new name is given, before the header form.
        const auto r = ws.run("i<Enter>sales<Enter><Enter>y<Enter><Enter><Esc>" + save_it);
        ASSERT_EQ(r.status, 99) << r.stderr_text;
        EXPECT_TRUE(shown(r, "Text file old.sxt not found"));
        // Gives the index of the first captured screen holding the text, or the number of screens
        // if none does, so a text that never appears cannot count as coming first.
        const auto first_showing = [&](const std::string &what) {
            for (std::size_t k = 0; k < r.screens.size(); ++k)
                for (const auto &row : r.screens[k].rows)
                    if (row.find(what) != std::string::npos) return k;
            return r.screens.size();
        };
        EXPECT_LT(first_showing("Text file old.sxt not found"), first_showing("Screen Name .. : "));
        const std::string sxt = sample::unpacked(ws.bytes("sales.sxt"));
        ASSERT_EQ(sxt.size(), 4 * plane);
        EXPECT_EQ(sxt.substr(0, plane), std::string(plane, ' '));
        // The missing text costs just the layout; the fields are imported all the same.
        EXPECT_NE(sample::element_at(ws.bytes("sales.scr"), 0, "CUSTNO"), std::string::npos);
    }
}

// Each case damages one thing in otherwise good old files. Errors in the header, the main template
// or the number of screens end the import with no definition, while errors in a field, an extra
// block or a linked template leave a definition that can be saved.
TEST(ScreenImport, OldFilesThatCannotBeImportedAreRefused)
{
    using spoiler = void (*)(const workspace &, old_screen &);
    struct refusal {
        const char *what;
        spoiler spoil;          // changes the old files before they are written
        spoiler after_write;    // or after
        std::string message;
        bool defined;           // the import goes on past the message
        bool name_placed;       // the second field, before the failure
        bool balance_placed;    // the fourth, after it
    };
    // A lambda without captures converts to the plain function pointer of the table, so it can
    // stand wherever a case has nothing to change.
    auto none = [](const workspace &, old_screen &) {};
    // Cutting old.scr to three records leaves the header and two fields, so NAME is placed and
    // BALANCE is not. The bad field, the unknown element and the block out of step concern the
    // third field alone, and the fourth is still placed. "9-3" names the block's number first and
    // then the field that was being imported.
    const refusal cases[] = {
        {"version 0", [](const workspace &, old_screen &o) { o.header.version = 0; }, none,
         "Cannot import old (version 2.0)", false, false, false},
        {"version 1.2", [](const workspace &, old_screen &o) { o.header.version = 12; }, none,
         "Cannot import old (version 1.2)", false, false, false},
        // Through the picture 9.9, which has no room for a sign.
        {"negative version", [](const workspace &, old_screen &o) { o.header.version = -5; }, none,
         "Cannot import old (version ?.5)", false, false, false},
        {"too many screens", [](const workspace &, old_screen &o) { o.header.screens = 300; }, none,
         "Cannot access import file", false, false, false},
        {"missing template", none,
         [](const workspace &ws, old_screen &) { std::filesystem::remove(ws.record("cust.tpl")); },
         "Cannot open TPL file", false, false, false},
        {"truncated header", none,
         [](const workspace &ws, old_screen &) { ws.write("old.scr", ws.bytes("old.scr").substr(0, 100)); },
         "Cannot access import file", false, false, false},
        // The old file ends after its second field: the import stops there.
        {"old file ends early", none,
         [](const workspace &ws, old_screen &) { ws.write("old.scr", ws.bytes("old.scr").substr(0, 3 * old_rec)); },
         "Cannot access import file", true, true, false},
        {"field off the screen", [](const workspace &, old_screen &o) { o.fields[2].prompt_row = 24; }, none,
         "Cannot access import file", true, true, true},
        {"unknown element", [](const workspace &, old_screen &o) { o.cust_tpl[2].element = "NOSUCH"; }, none,
         "Element NOSUCH not found in selected table", true, true, true},
        {"extra block out of place", [](const workspace &, old_screen &o) { o.extras[0].field = 9; }, none,
         "Extra block out of sync 9-3", true, true, true},
        {"linked template missing", none,
         [](const workspace &ws, old_screen &) { std::filesystem::remove(ws.record("orders.tpl")); },
         "Cannot open XRef TPL file", true, true, true},
    };
    for (const refusal &c : cases) {
        const workspace ws;
        old_screen old;
        // The two hooks stand on either side of write: the first changes the values that the files
        // are built from, the second cuts or removes finished files.
        c.spoil(ws, old);
        old.write(ws);
        c.after_write(ws, old);
        // A refused file brings the picker back, which Esc leaves; a failure
        // in the fields comes after the header form.
        const std::string script = c.defined ? import_sales + "<Enter>" : "i<Enter><Enter><Esc>";
        const auto r = ws.run(script + save_it);
        ASSERT_EQ(r.status, 99) << c.what << r.stderr_text;
        EXPECT_TRUE(shown(r, c.message)) << c.what;
        const std::string f = ws.bytes("sales.scr");
        if (!c.defined) {
            // Save has nothing to write after a refusal, so no new file appears, and the designer
            // itself says that it has no definition.
            EXPECT_TRUE(f.empty()) << c.what;
            EXPECT_TRUE(shown(r, "No Current Program Definition")) << c.what;
            continue;
        }
        ASSERT_GE(f.size(), sample::rec) << c.what;
        const std::size_t name = sample::element_at(f, 0, "NAME");
        // Only the used bit is tested here; the exact places are checked in the tests of a good
        // import.
        EXPECT_EQ((u32(f, name + 180) & used) != 0, c.name_placed) << c.what;
        const std::size_t balance = sample::element_at(f, 0, "BALANCE");
        EXPECT_EQ((u32(f, balance + 180) & used) != 0, c.balance_placed) << c.what;
    }
}

}

namespace {

// The imported definition in the painter: the old text under the imported
// fields on the first screen, and the second screen one PgDn away.
TEST(ScreenImport, ThePainterShowsTheImportedScreens)
{
    const workspace ws;
    old_screen{}.write(ws);
    const auto r = ws.run(import_sales + "d<PgDn><Esc>");
    ASSERT_EQ(r.status, 99) << r.stderr_text;
    const testing_support::screen_shot *first = nullptr, *second = nullptr;
    for (const auto &s : r.screens) {
        // Row 24 shows the current screen's number at column 57. The prompt is required as well,
        // so that the shot chosen is one with the imported fields already drawn.
        if (first == nullptr && s.text(24, 57, 2) == "1 " && s.text(3, 3, 9) == "Customer:") first = &s;
        if (second == nullptr && s.text(24, 57, 2) == "2 ") second = &s;
    }
    ASSERT_NE(first, nullptr);
    // The painter shows the layout one row lower than its own numbering: row 1 of the text is on
    // row 2, CUSTNO's row 2 on row 3, and the menu's row 22 on row 23.
    EXPECT_EQ(first->text(2, 1, 6), "s1 r01");
    EXPECT_EQ(first->text(3, 14, 5), "zzzz9");
    EXPECT_EQ(first->text(23, 44, 4), "eXit");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->text(2, 1, 6), "s2 r01");
}

}

namespace {

// A linked table whose table file is missing: the field keeps no link and no
// popup, and its display entries find no list.
TEST(ScreenImport, ALinkToAMissingTableIsLeftOut)
{
    const workspace ws;
    old_screen{}.write(ws);
    // Only the table file goes; the template orders.tpl stays, so the import gets past the
    // template and fails on the link itself.
    std::filesystem::remove(ws.record("orders.tbl"));
    // One more Enter for each of the two messages, the one about the table and the one about the
    // display entry.
    const auto r = ws.run(import_sales + "<Enter><Enter>" + save_it);
    ASSERT_EQ(r.status, 99) << r.stderr_text;
    EXPECT_TRUE(shown(r, "Table <orders> does not exist"));
    EXPECT_TRUE(shown(r, "XRef list error: list for orders not found"));
    const std::string f = ws.bytes("sales.scr");
    const std::size_t custno = sample::element_at(f, 0, "CUSTNO");
    ASSERT_NE(custno, std::string::npos);
    // With a good link this word also has the popup and xref_input bits; here the field is merely
    // placed.
    EXPECT_EQ(u32(f, custno + 180), used);
    EXPECT_EQ(text(f, custno + popup_at, 11), "");
    EXPECT_EQ(i16(f, 4 + 2), 0);   // no x-ref list
    // The failure stays with CUSTNO: the field after it is still imported.
    EXPECT_NE(u32(f, sample::element_at(f, 0, "NAME") + 180) & used, 0u);
}

}
