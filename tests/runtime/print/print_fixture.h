// A printer of the test's own: a "prtcap" in a fresh directory put first on
// PATH, and the bytes a page sends to an output file there.
#pragma once
#include "wexlo.h"
#include "runtime/print/capabilities.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

class PrintTest : public ::testing::Test {
protected:
    temp_dir dir;

    void SetUp() override
    {
        if (const char *p = std::getenv("PATH")) saved_path = p;
        ::setenv("PATH", dir.path.c_str(), 1);
        print::forget_printer_names();
        prt_boxset = 0;
    }
    void TearDown() override
    {
        free_page(0);
        load_prtcap("");
        print::forget_printer_names();
        if (saved_path) ::setenv("PATH", saved_path->c_str(), 1);
        else ::unsetenv("PATH");
    }

    void write_prtcap(const std::string &text) const { dir.write("prtcap", text); }

    // One entry named TEST made of the given keyword lines.
    void write_entry(const std::string &lines) const { write_prtcap("BEGIN(TEST)\n" + lines + "END\n"); }

    // Loads the entry (none for an empty name), opens an output file, draws
    // the page, prints it pages times and gives the bytes the file received.
    std::string print_pages(const std::string &printer, const std::function<void()> &draw, int pages = 1)
    {
        load_prtcap(printer.c_str());
        std::string name = dir / "out.prn";
        EXPECT_EQ(open_outdev(name.data(), ""), 1);
        alloc_page(print::entry_lines(), print::entry_cols());
        clear_page();
        for (int k = 0; k < pages; ++k) {
            draw();
            print_page();
            clear_page();
        }
        free_page(0);
        return dir.read("out.prn");
    }
    std::string print_entry(const std::string &lines, const std::function<void()> &draw, int pages = 1)
    {
        write_entry(lines);
        return print_pages("TEST", draw, pages);
    }

private:
    std::optional<std::string> saved_path;
};

// n line ends as the printer receives them with the default LF.
inline std::string line_ends(int n)
{
    std::string out;
    for (int i = 0; i < n; ++i) out += "\r\n";
    return out;
}
