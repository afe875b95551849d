// Runs one of the suite's real programs headless: a key script in, the screens
// it showed at each wait for input and its exit status out.
#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace testing_support {

struct screen_shot {
    std::vector<std::string> rows;        // 25 rows of UTF-8 text
    std::vector<std::string> attributes;  // 25 rows of hex attribute pairs
    std::string row(int r) const { return r >= 1 && r <= static_cast<int>(rows.size()) ? rows[r - 1] : ""; }
    std::string text(int r, int col, int n) const;   // n cells from column col
    int attr(int r, int col) const;
};

struct program_run {
    int status = -1;
    std::vector<screen_shot> screens;    // one per wait for input, the last at the end
    std::string stderr_text;
    const screen_shot &last() const { return screens.back(); }
    // Whether any screen showed text somewhere on a row.
    bool shows(const std::string &text) const;
};

// Runs binary in dir with HOME=dir and PATH=dir first, the given extra
// environment, and the key script. A program still running after 90 seconds
// is ended by SIGALRM.
program_run run_program(const std::filesystem::path &binary, const std::filesystem::path &dir,
                        const std::string &script, const std::vector<std::string> &args = {},
                        const std::map<std::string, std::string> &env = {});

// A built program of this tree by name ("report-designer").
std::filesystem::path built_program(const std::string &name);

std::vector<screen_shot> parse_screens(const std::string &dump);

}
