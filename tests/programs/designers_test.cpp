// The three designers as a user meets them: started headless on a key script,
// with stand-ins for the front end, the code generator and the shell on PATH.
#include "tests/programs/sample_workspace.h"
#include "tests/runtime/chain/standin.h"
#include "tests/support/program_run.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using testing_support::built_program;
using testing_support::program_run;
using testing_support::run_program;

struct bar_label { const char *text; int col; };

struct designer_case {
    const char *program;
    const char *title;
    std::vector<bar_label> bar;
    const char *macro;
};

const std::vector<designer_case> designers = {
    {"report-designer", "Report Definition Name: ",
     {{" File ", 1}, {" Maintenance ", 8}, {" Compute ", 22}, {" Design ", 32}, {" conditionS ", 41},
      {" meNu ", 54}, {" eXtras ", 61}, {" Generate ", 70}},
     "$G{DOWN}{DOWN}$"},
    {"screen-designer", "Screen Definition Name: ",
     {{" File ", 1}, {" Maintenance ", 8}, {" Compute ", 22}, {" Design ", 32}, {" meNu ", 41},
      {" eXtras ", 48}, {" Generate ", 57}},
     "$G{DOWN}{DOWN}{DOWN}$"},
    {"batch-designer", "Batch Definition Name: ",
     {{" File ", 1}, {" Maintenance ", 8}, {" Compute ", 22}, {" Design ", 32}, {" conditionS ", 41},
      {" eXtras ", 54}, {" Generate ", 63}},
     "$G$"},
};

class Designers : public ::testing::Test {
protected:
    void SetUp() override
    {
        standin::write_program(dir_.path, "tavik");
        standin::write_program(dir_.path, "trel");
        standin::write_program(dir_.path, "dovrin");
    }
    program_run run(const designer_case &d, const std::string &script, std::map<std::string, std::string> env = {})
    {
        return run_program(built_program(d.program), dir_.path, script, {}, env);
    }
    standin::temp_dir dir_;
};

TEST_F(Designers, TitleRowAndMenuBarStandWhereUsersKnowThem)
{
    for (const auto &d : designers) {
        const program_run r = run(d, "");
        ASSERT_EQ(r.status, 99) << d.program << r.stderr_text;   // waits at the bar until the script ends
        const auto &s = r.last();
        EXPECT_EQ(s.text(1, 2, static_cast<int>(std::string(d.title).size())), d.title) << d.program;
        EXPECT_EQ(s.text(1, 70, 10), "TAVIK  2.2") << d.program;
        EXPECT_EQ(s.attr(1, 1), 0x30) << d.program;
        for (const auto &b : d.bar)
            EXPECT_EQ(s.text(2, b.col, static_cast<int>(std::string(b.text).size())), b.text) << d.program << b.text;
        EXPECT_EQ(s.text(24, 2, 7), "F1 Help") << d.program;
    }
}

TEST_F(Designers, FilePullDownIsOpenAtStart)
{
    // The report and the screen designer import old definitions; the
    // batch designer's import is not built yet.
    const std::vector<std::pair<int, std::string>> first = {
        {4, "Open ...    "}, {5, "New ...     "}, {6, "Save        "}, {7, "save As ... "}, {8, "            "},
        {9, "Copy ...    "}, {10, "Rename ...  "}, {11, "Delete ...  "}, {12, "            "},
        {13, "Header ...  "}};
    const std::vector<std::pair<int, std::string>> rest = {
        {14, "Import ...  "}, {15, "            "}, {16, "sheLl       "}, {17, "eXit        "}};
    for (const auto &d : {designers[0], designers[1]}) {
        const program_run r = run(d, "");
        const auto &s = r.last();
        for (const auto &rows : {first, rest})
            for (const auto &[row, text] : rows) EXPECT_EQ(s.text(row, 2, 12), text) << d.program << row;
    }
}

TEST_F(Designers, CommandsThatNeedADefinitionSaySoWhenNoneIsLoaded)
{
    for (const auto &d : designers) {
        const program_run r = run(d, "<Esc>m");
        bool seen = false;
        for (const auto &s : r.screens)
            for (const auto &row : s.rows)
                if (row.find("No Current Program Definition") != std::string::npos) seen = true;
        EXPECT_TRUE(seen) << d.program;
    }
}

TEST_F(Designers, ExitAnsweredYesHandsOverToTheFrontEndWithTheMacro)
{
    for (const auto &d : designers) {
        const program_run r = run(d, "xy");
        EXPECT_EQ(r.status, 0) << d.program << r.stderr_text;
        EXPECT_EQ(standin::received(dir_.path, "tavik"), std::vector<std::string>{d.macro}) << d.program;
        bool asked = false;
        for (const auto &s : r.screens)
            for (const auto &row : s.rows)
                if (row.find("Exit Program ?") != std::string::npos) asked = true;
        EXPECT_TRUE(asked) << d.program;
    }
}

TEST_F(Designers, ExitAnsweredNoKeepsTheDesignerRunning)
{
    const program_run r = run(designers[0], "xn");
    EXPECT_EQ(r.status, 99);
    EXPECT_FALSE(standin::received(dir_.path, "tavik").has_value());
}

TEST_F(Designers, ShellRunsAndTheScreenIsRepaintedAfterIt)
{
    standin::write_program(dir_.path, "fakeshell");
    const program_run r = run(designers[0], "l", {{"COMSPEC", (dir_.path / "fakeshell").string()}});
    EXPECT_TRUE(standin::received(dir_.path, "fakeshell").has_value());
    ASSERT_FALSE(r.screens.empty());
    EXPECT_EQ(r.last().text(2, 8, 13), " Maintenance ");
}

TEST_F(Designers, GenerateWithoutADefinitionDoesNotStartTheCodeGenerator)
{
    const program_run r = run(designers[0], "<Esc>g");
    EXPECT_FALSE(standin::received(dir_.path, "trel").has_value());
}

// A definition file as another version or another screen wrote it.
std::string stored_header(int version, int rows, int cols)
{
    std::string b(480, '\0');
    auto put = [&b](std::size_t at, int v) {
        b[at] = static_cast<char>(v & 0xff);
        b[at + 1] = static_cast<char>((v >> 8) & 0xff);
    };
    put(0, version);
    put(302, 66);
    put(304, 80);
    put(316, rows);
    put(318, cols);
    return b;
}

bool shown(const program_run &r, const std::string &text) { return r.shows(text); }

TEST_F(Designers, OpenRefusesADefinitionOfAnotherVersionOrScreen)
{
    struct refusal { const char *file; std::string bytes; const char *message; };
    const refusal cases[] = {
        {"old.rpt", stored_header(19, 24, 80), "File is Not in v 2.2 Format, please convert"},
        {"wide.rpt", stored_header(20, 24, 132), "Program was created 24 by 132.  Current settings 24 by 80"},
    };
    for (const auto &c : cases) {
        standin::temp_dir dir;
        standin::write_program(dir.path, "tavik");
        std::filesystem::create_directory(dir.path / "reports");
        std::ofstream(dir.path / "reports" / c.file, std::ios::binary) << c.bytes;
        const program_run r = run_program(built_program("report-designer"), dir.path, "o<Enter><Enter>");
        EXPECT_EQ(r.status, 99) << c.file << r.stderr_text;
        EXPECT_TRUE(shown(r, c.message)) << c.file;
        // Nothing was loaded: the bar's commands still ask for a definition.
        const program_run m = run_program(built_program("report-designer"), dir.path, "o<Enter><Enter><Esc>m");
        EXPECT_TRUE(shown(m, "No Current Program Definition")) << c.file;
    }
}

TEST_F(Designers, OpenEscapedInThePickerLoadsNothing)
{
    std::filesystem::create_directory(dir_.path / "reports");
    std::ofstream(dir_.path / "reports" / "stock.rpt", std::ios::binary) << stored_header(20, 24, 80);
    const program_run r = run(designers[0], "o<Esc><Esc>m");
    EXPECT_EQ(r.status, 99) << r.stderr_text;
    EXPECT_TRUE(shown(r, "STOCK"));
    EXPECT_TRUE(shown(r, "No Current Program Definition"));
}

// A table "stock" of two elements and its dictionary in the records directory.
void write_stock_table(const std::filesystem::path &dir)
{
    std::filesystem::create_directories(dir / "records");
    std::filesystem::create_directories(dir / "reports");
    std::string t(78 * 3, '\0');
    auto put = [](std::string &b, std::size_t at, long v, int n) {
        for (int k = 0; k < n; ++k) b[at + k] = static_cast<char>((v >> 8 * k) & 0xff);
    };
    t.replace(0, 5, "stock");
    put(t, 60, 2, 2);
    std::string e;
    const std::pair<long, std::string> elements[] = {{1, "QTY"}, {2, "PRICE"}};
    for (int i = 1; i <= 2; ++i) {
        const auto &[id, name] = elements[i - 1];
        put(t, 78 * i, id, 4);
        put(t, 78 * i + 22, 1, 2);
        t.replace(78 * i + 24, name.size(), name);
        t[78 * i + 55] = 'N';
        t[78 * i + 57] = '0';
        std::string r(138, '\0');
        r.replace(0, name.size(), name);
        r[42] = 'N';
        r.replace(47, 3, "999");
        put(r, 132, id, 4);
        e += r;
    }
    std::ofstream(dir / "records" / "stock.tbl", std::ios::binary) << t;
    std::ofstream(dir / "records" / "stock.elt", std::ios::binary) << e;
}

// File New asks the name and the table, File Save writes the definition, and
// File Open in the next run loads it and shows its name on the title row.
TEST_F(Designers, ANewDefinitionIsSavedAndOpensAgain)
{
    write_stock_table(dir_.path);
    const program_run made = run(designers[0], "nsales<Enter>y<Enter><Esc>fs");
    ASSERT_EQ(made.status, 99) << made.stderr_text;
    EXPECT_TRUE(shown(made, "Report Program sales not found"));
    EXPECT_EQ(made.last().text(1, 26, 8), "sales   ");

    std::ifstream in(dir_.path / "reports" / "sales.rpt", std::ios::binary);
    const std::string f((std::istreambuf_iterator<char>(in)), {});
    // The header, then the two elements, seven menu items, five conditions and three extras.
    ASSERT_EQ(f.size(), 18u * 480);
    EXPECT_EQ(f.substr(0, 2), std::string("\x14\0", 2));
    EXPECT_EQ(f.substr(215, 6), std::string("stock\0", 6));
    EXPECT_EQ(f.substr(226, 6), std::string("sales\0", 6));
    EXPECT_EQ(f.substr(4, 2), std::string("\x02\0", 2));      // list 0: two records
    EXPECT_EQ(f.substr(480 + 11, 4), std::string("QTY\0", 4));
    EXPECT_TRUE(std::filesystem::exists(dir_.path / "reports" / "sales.rxt"));

    const program_run opened = run(designers[0], "o<Enter>");
    ASSERT_EQ(opened.status, 99) << opened.stderr_text;
    EXPECT_EQ(opened.last().text(1, 26, 8), "sales   ");
    EXPECT_FALSE(shown(opened, "No Current Program Definition"));
}

std::string file_bytes(const std::filesystem::path &p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

int stored_i16(const std::string &b, std::size_t at)
{
    return static_cast<std::int16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}

// New, Save and Open in each designer: the definition file holds the header
// and every list's records as the header counts them, the layout text file
// holds whole pages of the designer's canvas, and the next run opens it.
TEST_F(Designers, NewThenSaveThenOpenWorksInEveryDesigner)
{
    struct made_case {
        const designer_case &d;
        const char *dir;
        const char *ext;
        const char *layout_ext;
        int rows;           // the header's length and the layout's rows
        int layout_bytes;   // pages and, for a report, the input screen image
    };
    const made_case cases[] = {
        {designers[0], "reports", ".rpt", ".rxt", 66, 8 * 66 * 80 + 2 * 23 * 80},
        {designers[1], "screens", ".scr", ".sxt", 23, 2 * 23 * 80},
        {designers[2], "batches", ".upd", ".bxt", 23, 2 * 23 * 80},
    };
    for (const auto &c : cases) {
        standin::temp_dir dir;
        standin::write_program(dir.path, "tavik");
        write_stock_table(dir.path);
        std::filesystem::create_directories(dir.path / c.dir);
        const program_run made = run_program(built_program(c.d.program), dir.path, "nsales<Enter>y<Enter><Esc>fs");
        ASSERT_EQ(made.status, 99) << c.d.program << made.stderr_text;
        EXPECT_EQ(made.stderr_text, "") << c.d.program;

        const std::string def = file_bytes(dir.path / c.dir / (std::string("sales") + c.ext));
        ASSERT_GT(def.size(), 480u) << c.d.program;
        ASSERT_EQ(def.size() % 480, 0u) << c.d.program;
        int counted = 0;
        for (int n = 0; n < 20; ++n) counted += stored_i16(def, 4 + 2 * n);
        EXPECT_EQ(counted, static_cast<int>(def.size() / 480) - 1) << c.d.program;
        EXPECT_EQ(stored_i16(def, 4), 2) << c.d.program;   // the table's two elements
        EXPECT_EQ(stored_i16(def, 302), c.rows) << c.d.program;
        EXPECT_EQ(stored_i16(def, 304), 80) << c.d.program;
        const std::string layout = sample::unpacked(file_bytes(dir.path / c.dir / (std::string("sales") + c.layout_ext)));
        EXPECT_EQ(static_cast<int>(layout.size()), c.layout_bytes) << c.d.program;

        const program_run opened = run_program(built_program(c.d.program), dir.path, "o<Enter><Enter>");
        ASSERT_EQ(opened.status, 99) << c.d.program << opened.stderr_text;
        const int name_col = 2 + static_cast<int>(std::string(c.d.title).size());
        EXPECT_EQ(opened.last().text(1, name_col, 8), "sales   ") << c.d.program;
        EXPECT_TRUE(shown(opened, "Table <stock>")) << c.d.program;
        EXPECT_FALSE(shown(opened, "No Current Program Definition")) << c.d.program;
    }
}

// File New after a definition of another size was open: the page work file
// is laid out afresh for the new definition's 66 by 80 page.
TEST_F(Designers, ANewDefinitionAfterAnotherSizeIsLaidOutForItsOwnPage)
{
    write_stock_table(dir_.path);
    std::string wide = stored_header(20, 24, 80);
    wide[302] = 60;
    wide[304] = 100;
    wide.replace(215, 6, std::string("stock\0", 6));
    std::ofstream(dir_.path / "reports" / "wide.rpt", std::ios::binary) << wide;
    const program_run r = run(designers[0], "o<Enter>fnsales<Enter>y<Enter><Esc>fs");
    ASSERT_EQ(r.status, 99) << r.stderr_text;
    EXPECT_EQ(r.last().text(1, 26, 8), "sales   ");
    const std::string def = file_bytes(dir_.path / "reports" / "sales.rpt");
    ASSERT_GE(def.size(), 480u);
    EXPECT_EQ(stored_i16(def, 302), 66);
    EXPECT_EQ(stored_i16(def, 304), 80);
    const std::string layout = sample::unpacked(file_bytes(dir_.path / "reports" / "sales.rxt"));
    EXPECT_EQ(layout.size(), static_cast<std::size_t>(8 * 66 * 80 + 2 * 23 * 80));
}

// The stock report as the report designer saves it, with its first element
// (QTY) Used on page 1 at row 1, column 1 of the data area.
std::string used_definition(const std::filesystem::path &dir)
{
    write_stock_table(dir);
    EXPECT_EQ(run_program(built_program("report-designer"), dir, "nsales<Enter>y<Enter><Esc>fs").status, 99);
    std::string def = file_bytes(dir / "reports" / "sales.rpt");
    EXPECT_EQ(def.size(), 18u * 480);
    def[480 + 181] = static_cast<char>(0x80);   // pflags bit 15, Used
    const char place[12] = {1, 1, 1, 1, 1, 6, 1, 0, 0, 0, 0, 1};
    def.replace(480 + 168, 12, place, 12);
    return def;
}

std::string with_i16(std::string b, std::size_t at, int v)
{
    b[at] = static_cast<char>(v & 0xff);
    b[at + 1] = static_cast<char>((v >> 8) & 0xff);
    return b;
}

std::string with_byte(std::string b, std::size_t at, int v)
{
    b[at] = static_cast<char>(v);
    return b;
}

// Damaged definitions opened and designed: a value no designer stores is
// refused at open with a message naming the file, and nothing is loaded; a
// placement the painter cannot show leaves the element off the layout; a file
// too short for its header ends the program as the file table does. None of
// them reaches outside the canvas or loops.
TEST_F(Designers, DamagedDefinitionsAreRefusedOrShownWithoutHarm)
{
    const std::string good = used_definition(dir_.path);
    std::ofstream(dir_.path / "reports" / "sales.rpt", std::ios::binary | std::ios::trunc) << good;
    const program_run designed = run_program(built_program("report-designer"), dir_.path, "o<Enter>dr");
    ASSERT_EQ(designed.status, 99) << designed.stderr_text;
    ASSERT_TRUE(shown(designed, "DATA AREA"));
    ASSERT_TRUE(shown(designed, "stock.QTY"));

    struct damage {
        const char *what;
        std::string bytes;
        const char *message;   // null: opened and designed without a message
    };
    const damage cases[] = {
        {"page header -1", with_i16(good, 294, -1), "File sales.rpt is Damaged (page header -1)"},
        {"page header -2", with_i16(good, 294, -2), "File sales.rpt is Damaged (page header -2)"},
        {"page header -24", with_i16(good, 294, -24), "File sales.rpt is Damaged (page header -24)"},
        {"page header -100", with_i16(good, 294, -100), "File sales.rpt is Damaged (page header -100)"},
        {"page footer past the length", with_i16(good, 296, 67), "File sales.rpt is Damaged (page footer 67)"},
        {"no data line", with_i16(good, 298, 62), "File sales.rpt is Damaged (data area 0)"},
        {"group footer -1", with_i16(good, 300, -1), "File sales.rpt is Damaged (group footer -1)"},
        {"length 0", with_i16(good, 302, 0), "File sales.rpt is Damaged (length 0)"},
        {"length -1", with_i16(good, 302, -1), "File sales.rpt is Damaged (length -1)"},
        {"length 101", with_i16(good, 302, 101), "File sales.rpt is Damaged (length 101)"},
        {"width 0", with_i16(good, 304, 0), "File sales.rpt is Damaged (width 0)"},
        {"width 221", with_i16(good, 304, 221), "File sales.rpt is Damaged (width 221)"},
        {"pages -1", with_i16(good, 2, -1), "File sales.rpt is Damaged (pages -1)"},
        {"labels 21", with_i16(good, 306, 21), "File sales.rpt is Damaged (labels 21)"},
        {"list count -1", with_i16(good, 4, -1), "File sales.rpt is Damaged (list count -1)"},
        {"list past the end", with_i16(good, 4, 100), "File sales.rpt is Damaged (last record 100)"},
        {"first record 0", with_i16(good, 44 + 2 * 17, 0), "File sales.rpt is Damaged (first record 0)"},
        {"first record -1", with_i16(good, 44 + 2 * 15, -1), "File sales.rpt is Damaged (first record -1)"},
        {"menu items past the end", with_i16(good, 44 + 2 * 17, 15), "File sales.rpt is Damaged (last record 21)"},
        {"header alone", good.substr(0, 480), "File sales.rpt is Damaged (last record 2)"},
        {"parent list 20", with_i16(good, 164 + 2, 20), "File sales.rpt is Damaged (parent list 20)"},
        {"element on page 0", with_byte(good, 480 + 168, 0), "The are no elements selected."},
        {"element on page 255", with_byte(good, 480 + 168, 255), "The are no elements selected."},
        {"element in area 100", with_byte(good, 480 + 179, 100), "The are no elements selected."},
        {"element at row 0", with_byte(good, 480 + 169, 0), nullptr},
        {"element at row 255", with_byte(with_byte(good, 480 + 169, 255), 480 + 172, 255), nullptr},
        {"element at column 255", with_byte(with_byte(good, 480 + 170, 255), 480 + 173, 255), nullptr},
        {"element at column 0", with_byte(with_byte(good, 480 + 170, 0), 480 + 173, 0), nullptr},
    };
    for (const auto &c : cases) {
        std::ofstream(dir_.path / "reports" / "sales.rpt", std::ios::binary | std::ios::trunc) << c.bytes;
        const bool refused = c.message != nullptr && std::string(c.message).rfind("File ", 0) == 0;
        // A refusal's message box takes a key; the File pull-down stays open.
        const program_run r =
            run_program(built_program("report-designer"), dir_.path, refused ? "o<Enter><Enter><Esc>dr" : "o<Enter>dr");
        EXPECT_EQ(r.status, 99) << c.what << r.stderr_text;
        EXPECT_EQ(r.stderr_text, "") << c.what;
        if (c.message != nullptr) {
            EXPECT_TRUE(shown(r, c.message)) << c.what;
        }
        if (refused) {
            EXPECT_TRUE(shown(r, "No Current Program Definition")) << c.what;
        } else {
            EXPECT_TRUE(shown(r, "DATA AREA")) << c.what;
        }
    }

    // Shorter than its header: the read of the header itself fails.
    std::ofstream(dir_.path / "reports" / "sales.rpt", std::ios::binary | std::ios::trunc) << good.substr(0, 300);
    const program_run cut = run_program(built_program("report-designer"), dir_.path, "o<Enter>dr");
    EXPECT_EQ(cut.status, 1);
    EXPECT_NE(cut.stderr_text.find("get_rec(): Read 300 bytes from"), std::string::npos) << cut.stderr_text;
}

// While the display is up nothing is written to the error stream: the menu
// bar after Design Report and the process panel after each item of the
// element lists' process menus are drawn inside their windows.
TEST_F(Designers, DesignAndProcessMenusLeaveTheErrorStreamEmpty)
{
    const std::string def = used_definition(dir_.path);
    std::vector<std::string> scripts = {"o<Enter>dr<Esc><Esc><Esc>m", "o<Enter>dr<Esc><Esc>dr<Esc><Esc><Esc>f"};
    // Maintenance (list 0), meNu (list 17) and eXtras (list 15) by their menus' lengths.
    for (const auto &[bar, items] : std::vector<std::pair<char, int>>{{'m', 7}, {'n', 3}, {'x', 2}})
        for (int i = 0; i < items; ++i) {
            std::string downs;
            for (int k = 0; k < i; ++k) downs += "<Down>";
            scripts.push_back(std::string("o<Enter>") + bar + "<F4>" + downs + "<Enter><Esc><Esc><Esc>");
        }
    for (const auto &script : scripts) {
        std::ofstream(dir_.path / "reports" / "sales.rpt", std::ios::binary | std::ios::trunc) << def;
        const program_run r = run_program(built_program("report-designer"), dir_.path, script);
        EXPECT_EQ(r.status, 99) << script;
        EXPECT_EQ(r.stderr_text, "") << script;
    }
    // The bar is whole again after Design Report.
    std::ofstream(dir_.path / "reports" / "sales.rpt", std::ios::binary | std::ios::trunc) << def;
    const program_run back = run_program(built_program("report-designer"), dir_.path, "o<Enter>dr<Esc><Esc>");
    EXPECT_EQ(back.last().text(2, 1, 21), " File   Maintenance  ");
}

// F3 in ELEMENTS mode enters TEXT mode: the status line's element field
// gives way to " Text-" at once, with the rest of the TEXT mode line.
TEST_F(Designers, TextModeFromElementsModeShowsItsOwnStatusLine)
{
    const std::string def = used_definition(dir_.path);
    std::ofstream(dir_.path / "reports" / "sales.rpt", std::ios::binary | std::ios::trunc) << def;
    const program_run r = run_program(built_program("report-designer"), dir_.path, "o<Enter>dr<F3>");
    ASSERT_EQ(r.status, 99) << r.stderr_text;
    ASSERT_GE(r.screens.size(), 2u);
    const auto &elements = r.screens[r.screens.size() - 2];
    EXPECT_EQ(elements.text(24, 10, 11), " stock.QTY ");
    EXPECT_EQ(r.last().text(24, 1, 80),
              " / Menu   Text-NORMAL       Box type 1 ┌──┐    DATA AREA  R 1  C 1    TEXT MODE ");
}

TEST_F(Designers, OpeningADefinitionWhoseTableIsGoneLeavesForTheFrontEnd)
{
    write_stock_table(dir_.path);
    ASSERT_EQ(run(designers[0], "nsales<Enter>y<Enter><Esc>fs").status, 99);
    std::filesystem::remove(dir_.path / "records" / "stock.tbl");
    const program_run r = run(designers[0], "o<Enter><Enter>");
    EXPECT_TRUE(shown(r, "Table stock Could Not be Opened"));
    EXPECT_EQ(r.status, 0) << r.stderr_text;
    EXPECT_EQ(standin::received(dir_.path, "tavik"), std::vector<std::string>{"$G{DOWN}{DOWN}$"});
}

}
