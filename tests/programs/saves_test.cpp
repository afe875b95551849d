// Saving and leaving through the real report designer, headless over the
// sample workspace's table: whatever write of a save fails, and wherever the
// program is killed, each file of the definition is the old one or the new one
// byte for byte; save As keeps the computes under the new name; and every way
// out leaves no work file behind and nothing in the current directory.
#include "tests/runtime/chain/standin.h"
#include "tests/support/program_run.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace {

namespace fs = std::filesystem;
using testing_support::built_program;
using testing_support::program_run;
using testing_support::run_program;

std::string slurp(const fs::path &p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The files of the definition "sales" (each empty when missing).
struct sales_files {
    std::string rpt, co, rxt;
    bool operator==(const sales_files &) const = default;
};

// A computes file holding one compute, "total" = 100, and after its next free
// record two records of an earlier, longer file, which a save drops.
std::string computes_file()
{
    auto i16 = [](std::string &b, std::size_t at, int v) {
        b[at] = static_cast<char>(v & 0xff);
        b[at + 1] = static_cast<char>((v >> 8) & 0xff);
    };
    auto text = [](std::string &b, std::size_t at, std::string_view s) { b.replace(at, s.size(), s); };
    std::string first(194, '\0'), head(194, '\0'), token(194, '\0');
    i16(first, 0, 3);
    i16(head, 0, 2);    // a compute header of one token
    i16(head, 2, 1);
    text(head, 4, "comp");
    text(head, 15, "total");
    head[46] = 'N';
    text(head, 47, "Z,ZZ9.99-");
    text(head, 80, "FLINK");
    text(head, 91, "ELINK");
    text(head, 118, "Total");
    i16(head, 152, 1);  // page 1
    i16(head, 168, 'N');
    i16(head, 170, 1);  // data area
    i16(head, 192, 19);
    i16(token, 0, 3);
    token[46] = 4;      // a number constant
    text(token, 47, "100");
    i16(token, 192, 19);
    return first + head + token + std::string(2 * 194, '\xee');
}

// The names in a directory; the stand-ins' records of their runs left out.
std::set<std::string> entries(const fs::path &dir)
{
    std::set<std::string> out;
    for (const auto &e : fs::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        const std::string ext = e.path().extension().string();
        if (ext != ".args" && ext != ".cwd" && name != "lister" && name != "listing" && name != "aside")
            out.insert(name);
    }
    return out;
}

class Saves : public ::testing::Test {
protected:
    // "sales" made by File New and File Save, then given its computes file.
    void SetUp() override
    {
        for (const char *p : {"tavik", "trel", "dovrin"}) standin::write_program(dir_.path, p);
        fs::copy(fs::path(WEXLO_SOURCE_DIR) / "sample" / "workspace" / "records", dir_.path / "records");
        fs::create_directory(reports());
        const program_run made = run("nsales<Enter>y<Enter>fs");
        ASSERT_EQ(made.status, 99) << made.stderr_text;
        std::ofstream(reports() / "sales.co", std::ios::binary) << computes_file();
        old_ = files();
        here_ = entries(dir_.path);
    }
    program_run run(const std::string &script, const std::map<std::string, std::string> &env = {}) const
    {
        return run_program(built_program("report-designer"), dir_.path, script, {}, env);
    }
    fs::path reports() const { return dir_.path / "reports"; }
    sales_files files() const
    {
        return {slurp(reports() / "sales.rpt"), slurp(reports() / "sales.co"), slurp(reports() / "sales.rxt")};
    }
    // The reports directory holding these files and nothing else.
    void put_back(const sales_files &f) const
    {
        fs::remove_all(reports());
        fs::create_directory(reports());
        std::ofstream(reports() / "sales.rpt", std::ios::binary) << f.rpt;
        std::ofstream(reports() / "sales.co", std::ios::binary) << f.co;
        std::ofstream(reports() / "sales.rxt", std::ios::binary) << f.rxt;
    }
    // A shell for sheLl that lists the reports directory while the designer
    // waits for it, then runs extra.
    void shell(const std::string &extra = "") const
    {
        standin::write_program(dir_.path, "lister", 0, "ls reports > listing\n" + extra);
    }
    std::map<std::string, std::string> with_shell() const { return {{"COMSPEC", (dir_.path / "lister").string()}}; }
    std::string listing() const { return slurp(dir_.path / "listing"); }

    standin::temp_dir dir_;
    sales_files old_;
    std::set<std::string> here_;
};

const std::set<std::string> sales_only{"sales.co", "sales.rpt", "sales.rxt"};

// Every write the designer makes from the start to the end of File Save, one
// child per write: once ending the program there (kill -9), once failing (a
// full disk). The files of the definition are put in place only when all are
// written, so a killed save leaves every one of them as it was; a failed one
// says which file it could not write, leaves them all as they were (the
// shell run after it copies them aside), keeps the designer and its
// definition, and the next Save writes exactly what an undisturbed save
// writes.
TEST_F(Saves, EveryWriteOfASaveThatFailsOrIsKilledLeavesTheOldFilesWhole)
{
    const std::string script = "o<Enter>fs";
    const program_run plain = run(script);
    ASSERT_EQ(plain.status, 99) << plain.stderr_text;
    const sales_files saved = files();
    // Opening adds the compute's item to the definition and drops the stale records.
    ASSERT_NE(saved.rpt, old_.rpt);
    ASSERT_NE(saved.co, old_.co);
    ASSERT_EQ(saved.co.size(), 3u * 194);

    shell("mkdir -p aside && cp reports/sales.* aside/");
    auto aside = [&] {
        return sales_files{slurp(dir_.path / "aside" / "sales.rpt"), slurp(dir_.path / "aside" / "sales.co"),
                           slurp(dir_.path / "aside" / "sales.rxt")};
    };
    std::set<std::string> refused;
    int n = 1;
    for (; n < 1000; ++n) {
        put_back(old_);
        const program_run killed = run(script, {{"WEXLO_KILL_WRITE", std::to_string(n)}});
        if (killed.status == 99) {   // past the last write
            EXPECT_EQ(files(), saved);
            break;
        }
        EXPECT_EQ(killed.status, 128 + SIGKILL) << n;
        EXPECT_EQ(files(), old_) << "killed at write " << n;

        put_back(old_);
        fs::remove_all(dir_.path / "aside");
        auto env = with_shell();
        env["WEXLO_FAIL_WRITE"] = std::to_string(n);
        const program_run failed = run(script + "<Enter>fl" + "fs", env);
        if (failed.status == 1) {
            // A page work file write while opening: the file table ends the program.
            EXPECT_NE(failed.stderr_text.find("Wrote"), std::string::npos) << n;
            EXPECT_EQ(files(), old_) << n;
        } else {
            EXPECT_EQ(failed.status, 99) << n << failed.stderr_text;
            for (const char *msg : {"Text File sales.rxt NOT Saved !", "File sales.rpt NOT Saved !",
                                    "File sales.co NOT Saved !"})
                if (failed.shows(msg)) refused.insert(msg);
            EXPECT_TRUE(failed.shows("NOT Saved !")) << n;
            EXPECT_EQ(aside(), old_) << "failed at write " << n;
            EXPECT_EQ(files(), saved) << n;
        }
        // No temporary file is left, and none of the run's work files.
        EXPECT_EQ(entries(reports()), sales_only) << n;
    }
    EXPECT_LT(n, 1000);
    // A failure was met in each of the three files.
    EXPECT_EQ(refused.size(), 3u);

    // What a save writes opens again, with its compute.
    put_back(saved);
    const program_run reopened = run("o<Enter>c");
    EXPECT_EQ(reopened.last().text(1, 26, 8), "sales   ");
    EXPECT_TRUE(reopened.shows("► total"));
}

TEST_F(Saves, SaveAsWritesTheComputesUnderTheNewNameAndShowsIt)
{
    const program_run as = run("o<Enter>facopy1<Enter>y");
    ASSERT_EQ(as.status, 99) << as.stderr_text;
    EXPECT_EQ(as.last().text(1, 26, 8), "copy1   ");
    EXPECT_EQ(slurp(reports() / "copy1.co"), computes_file().substr(0, 3 * 194));
    EXPECT_EQ(files(), old_);   // the first definition stays as it was

    // The next Open of the new name has the compute; its Save keeps it.
    const program_run opened = run("o<Enter>cfs");
    EXPECT_EQ(opened.last().text(1, 26, 8), "copy1   ");
    EXPECT_TRUE(opened.shows("► total"));
    EXPECT_EQ(slurp(reports() / "copy1.co"), computes_file().substr(0, 3 * 194));
}

// While the definition is loaded its page work file lies beside it; every
// way out of the designer removes it, and none puts anything in the current
// directory.
TEST_F(Saves, EveryWayOutLeavesNoWorkFile)
{
    shell();
    const program_run loaded = run("o<Enter>fl", with_shell());
    ASSERT_EQ(loaded.status, 99);
    ASSERT_NE(listing().find(".tmp"), std::string::npos);   // the shell saw it while the designer ran

    struct way_out {
        const char *name;
        const char *script;
        std::map<std::string, std::string> env;
        int status;
        std::set<std::string> left;
    };
    const std::map<std::string, std::string> fail_first{{"WEXLO_FAIL_WRITE", "1"}};
    const way_out ways[] = {
        {"the key script used up", "o<Enter>", {}, 99, sales_only},
        {"eXit", "o<Enter>fxy", {}, 0, sales_only},
        {"Generate", "o<Enter>gc", {}, 0, sales_only},
        {"a fatal write error", "o<Enter>", fail_first, 1, sales_only},
    };
    for (const auto &w : ways) {
        put_back(old_);
        const program_run r = run(w.script, w.env);
        EXPECT_EQ(r.status, w.status) << w.name << r.stderr_text;
        EXPECT_EQ(entries(reports()), w.left) << w.name;
        EXPECT_EQ(entries(dir_.path), here_) << w.name;
    }
    EXPECT_EQ(standin::received(dir_.path, "trel"), (std::vector<std::string>{"1", "sales"}));

    // Rename and Delete drop the definition and its work file at once: the
    // shell run afterwards sees only the definition's files.
    const std::pair<const char *, const char *> dropped[] = {
        {"o<Enter>fr<Enter>other<Enter>fl", "other.co\nother.rpt\nother.rxt\n"},
        {"o<Enter>fd<Space><Enter>fl", ""},
    };
    for (const auto &[script, seen] : dropped) {
        put_back(old_);
        fs::remove(dir_.path / "listing");
        const program_run r = run(script, with_shell());
        EXPECT_EQ(r.status, 99) << script;
        EXPECT_EQ(listing(), seen) << script;
        EXPECT_EQ(entries(dir_.path), here_) << script;
    }

    // Signals that end the designer while it waits for the shell.
    for (int sig : {SIGTERM, SIGHUP}) {
        put_back(old_);
        shell("kill -" + std::to_string(sig) + " $PPID");
        const program_run r = run("o<Enter>fl", with_shell());
        EXPECT_EQ(r.status, 128 + sig) << sig;
        EXPECT_EQ(entries(reports()), sales_only) << sig;
        EXPECT_EQ(entries(dir_.path), here_) << sig;
    }
}

}
