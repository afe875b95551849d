// The three designers as a user meets them: started headless on a key script,
// with stand-ins for the front end, the code generator and the shell on PATH.
#include "tests/runtime/chain/standin.h"
#include "tests/support/program_run.h"

#include <gtest/gtest.h>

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
    const program_run r = run(designers[0], "");
    const auto &s = r.last();
    // Import stays out until the designers import old definitions.
    const std::vector<std::pair<int, std::string>> rows = {
        {4, "Open ...    "}, {5, "New ...     "}, {6, "Save        "}, {7, "save As ... "}, {8, "            "},
        {9, "Copy ...    "}, {10, "Rename ...  "}, {11, "Delete ...  "}, {12, "            "},
        {13, "Header ...  "}, {14, "            "}, {15, "sheLl       "}, {16, "eXit        "}};
    for (const auto &[row, text] : rows) EXPECT_EQ(s.text(row, 2, 12), text) << row;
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

bool shown(const program_run &r, const std::string &text)
{
    for (const auto &s : r.screens)
        for (const auto &row : s.rows)
            if (row.find(text) != std::string::npos) return true;
    return false;
}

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
