/*
 * Runs a program in a forked child and turns the files it leaves behind into a result. The key
 * script goes in through keys.txt, and the screens and error output come back through files in the
 * same directory, so one directory serves one run at a time. The dump is cut into screens, whose
 * accessors count rows and columns from 1 and answer positions off the screen with an empty string
 * or -1.
 */
#include "tests/support/program_run.h"

#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

namespace fs = std::filesystem;

namespace {
std::string slurp(const fs::path &p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Cells of a UTF-8 row: one code point each.
std::vector<std::string> cells(const std::string &row)
{
    std::vector<std::string> out;
    for (std::size_t i = 0; i < row.size();) {
        const auto b = static_cast<unsigned char>(row[i]);
        // The lead byte alone gives the length: 0xE2 starts a three-byte character, so i moves on
        // by 3.
        std::size_t len = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
        out.push_back(row.substr(i, len));
        i += len;
    }
    return out;
}
}

std::string screen_shot::text(int r, int col, int n) const
{
    const auto c = cells(row(r));
    std::string out;
    // A run past the right edge is cut short, and a column below 1 gives an empty string because
    // the loop ends at once.
    for (int i = col; i < col + n && i >= 1 && i <= static_cast<int>(c.size()); ++i) out += c[i - 1];
    return out;
}

int screen_shot::attr(int r, int col) const
{
    if (r < 1 || r > static_cast<int>(attributes.size())) return -1;
    const std::string &a = attributes[r - 1];
    // Each cell takes two hex digits: column 3 reads offsets 4 and 5, so the row must hold at
    // least 6 characters.
    if (col < 1 || static_cast<std::size_t>(col * 2) > a.size()) return -1;
    return std::stoi(a.substr((col - 1) * 2, 2), nullptr, 16);
}

bool program_run::shows(const std::string &text) const
{
    for (const auto &s : screens)
        for (const auto &row : s.rows)
            if (row.find(text) != std::string::npos) return true;
    return false;
}

std::vector<screen_shot> parse_screens(const std::string &dump)
{
    std::vector<screen_shot> out;
    std::istringstream in(dump);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("=== ", 0) != 0) continue;
        screen_shot s;
        // The count is tested before getline, so the line after the 25th row is left for the
        // separator read below.
        for (int r = 0; r < 25 && std::getline(in, line); ++r) s.rows.push_back(line);
        std::getline(in, line);   // --- attributes
        for (int r = 0; r < 25 && std::getline(in, line); ++r) s.attributes.push_back(line);
        out.push_back(std::move(s));
    }
    return out;
}

fs::path built_program(const std::string &name) { return fs::path(WEXLO_BINARY_DIR) / "programs" / name; }

program_run run_program(const fs::path &binary, const fs::path &dir, const std::string &script,
                        const std::vector<std::string> &args, const std::map<std::string, std::string> &env)
{
    const fs::path keys = dir / "keys.txt", screens = dir / "screens.txt", err = dir / "stderr.txt";
    std::ofstream(keys, std::ios::binary) << script;
    // A dump left by an earlier run would otherwise be parsed as this one's if the program ended
    // before writing its own.
    fs::remove(screens);
    program_run run;
    const pid_t pid = fork();
    if (pid == 0) {
        // From here relative paths are looked up inside dir, so binary and dir should be absolute.
        if (chdir(dir.c_str()) != 0) _exit(120);
        const int e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (e >= 0) dup2(e, 2);
        const int nul = open("/dev/null", O_RDONLY);
        if (nul >= 0) dup2(nul, 0);
        setenv("HOME", dir.c_str(), 1);
        const char *path = std::getenv("PATH");
        setenv("PATH", (dir.string() + ":" + (path ? path : "/usr/bin:/bin")).c_str(), 1);
        setenv("WEXLO_KEYS", keys.c_str(), 1);
        setenv("WEXLO_SCREENS", screens.c_str(), 1);
        unsetenv("NO_COLOR");
        // Set last, so the caller's values win over the ones above.
        for (const auto &[k, v] : env) setenv(k.c_str(), v.c_str(), 1);
        std::vector<std::string> argv_s{binary.string()};
        argv_s.insert(argv_s.end(), args.begin(), args.end());
        std::vector<char *> argv;
        // Pointers are taken only once argv_s is complete, since growing it could move the
        // strings.
        for (auto &a : argv_s) argv.push_back(a.data());
        argv.push_back(nullptr);
        // A program that loops instead of reading its keys ends with SIGALRM
        // (status 142) instead of holding up the suite.
        alarm(90);
        execv(binary.c_str(), argv.data());
        // Reached only when execv fails; _exit keeps the child from flushing stdio buffers copied
        // from the parent.
        _exit(121);
    }
    int st = 0;
    waitpid(pid, &st, 0);
    // Death by signal 11 gives 139, as in a shell.
    run.status = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
    run.screens = parse_screens(slurp(screens));
    run.stderr_text = slurp(err);
    return run;
}

}
