// Help files in a fresh directory: the test runs there, TMP names a directory
// of its own for the line index, stand-in editors go into a directory put
// first on PATH, and open_help has named "kelvar".
#pragma once
#include "runtime/help/help_store.h"
#include "runtime/help/help_viewer.h"
#include "tests/support/screen_fixture.h"
#include "tests/support/temp_dir.h"
#include "wexlo.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace help_test {

namespace fs = std::filesystem;

// A header built by hand, field by field, as the file holds it.
struct hdr_fields {
    int row = 12, col = 1, width = 80, height = 12;
    int box = 0, border = 1, text = 1, tab = 4;
};

inline std::string header(int number, const hdr_fields &f = {})
{
    char b[64];
    std::snprintf(b, sizeof b, "%02x%02x%02x%02x%x%x%x0%x", f.row, f.col, f.width, f.height, f.box, f.border,
                  f.text, f.tab);
    std::string h = b + std::string(23, '0');
    std::snprintf(b, sizeof b, "%04x", number);
    return h + b;
}

inline std::string superseded_header(const hdr_fields &f = {})
{
    return header(0, f).substr(0, 36) + "ffff";
}

// One stored message: header, text and form feed.
inline std::string message(int number, const std::string &text, const hdr_fields &f = {})
{
    return header(number, f) + text + "\f";
}

using index_recs = std::vector<std::pair<std::int32_t, std::int16_t>>;

inline index_recs decode_records(const std::string &bytes)
{
    index_recs out;
    for (std::size_t i = 0; i + 6 <= bytes.size(); i += 6) {
        const auto *b = reinterpret_cast<const unsigned char *>(bytes.data() + i);
        const std::int32_t off = static_cast<std::int32_t>(b[0] | b[1] << 8 | b[2] << 16 | static_cast<unsigned>(b[3]) << 24);
        const auto len = static_cast<std::int16_t>(b[4] | b[5] << 8);
        out.emplace_back(off, len);
    }
    return out;
}

inline std::string encode_records(const index_recs &recs)
{
    std::string out;
    for (auto [off, len] : recs) {
        const auto o = static_cast<std::uint32_t>(off);
        const auto l = static_cast<std::uint16_t>(len);
        for (int i = 0; i < 4; ++i) out += static_cast<char>(o >> (8 * i));
        out += static_cast<char>(l & 0xFF);
        out += static_cast<char>(l >> 8);
    }
    return out;
}

class HelpTest : public testing_support::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        start_ = fs::current_path();
        fs::current_path(dir_.path);
        fs::create_directory(dir_.path / "tmp");
        fs::create_directory(dir_.path / "bin");
        remember("TMP");
        remember("PATH");
        setenv("TMP", (dir_.path / "tmp").c_str(), 1);
        const char *path = std::getenv("PATH");
        setenv("PATH", ((dir_.path / "bin").string() + ":" + (path ? path : "/usr/bin:/bin")).c_str(), 1);
        std::strcpy(saved_editor_, editorname);
        editorname[0] = '\0';
        open_help("kelvar");
    }
    void TearDown() override
    {
        help::help_cleanup();
        std::strcpy(editorname, saved_editor_);
        for (auto &[name, value] : saved_env_) {
            if (value) setenv(name.c_str(), value->c_str(), 1);
            else unsetenv(name.c_str());
        }
        fs::current_path(start_);
        ScreenTest::TearDown();
    }

    std::string hlp() const { return dir_.read("kelvar.hlp"); }
    index_recs ndx() const { return decode_records(dir_.read("kelvar.ndx")); }
    void write_files(const std::string &hlp_bytes, const std::optional<index_recs> &index = std::nullopt)
    {
        dir_.write("kelvar.hlp", hlp_bytes);
        if (index) dir_.write("kelvar.ndx", encode_records(*index));
    }
    // Makes the index older than the help file, as after another program
    // changed the help file.
    void age_index()
    {
        const auto t = fs::last_write_time(dir_.path / "kelvar.hlp");
        fs::last_write_time(dir_.path / "kelvar.ndx", t - std::chrono::seconds(10));
    }

    // A stand-in editor on PATH: a shell script that runs body with the file
    // it is given in $1, and records that file's name.
    void write_editor(const std::string &name, const std::string &body, int status = 0)
    {
        const fs::path p = dir_.path / "bin" / name;
        std::ofstream(p) << "#!/bin/sh\n"
                         << "printf '%s' \"$1\" > '" << (dir_.path / "bin" / (name + ".file")).string() << "'\n"
                         << body << "\n"
                         << "exit " << status << "\n";
        fs::permissions(p, fs::perms::owner_all);
    }
    std::string edited_file(const std::string &name) const { return dir_.read("bin/" + name + ".file"); }

    // The line index files in TMP.
    std::vector<fs::path> line_indexes() const
    {
        std::vector<fs::path> out;
        for (const auto &e : fs::directory_iterator(dir_.path / "tmp")) out.push_back(e.path());
        return out;
    }

    // Shows message n with the keys of script, which must end the display.
    bool show(int n, const std::string &script)
    {
        testing_support::type(script);
        return help::show_help("kelvar", n);
    }
    // Shows message n until the script runs out, leaving the display on screen.
    void show_until_script_ends(int n, const std::string &script)
    {
        testing_support::type(script);
        EXPECT_THROW(help_msg(n), testing_support::script_used_up);
    }

    temp_dir dir_;

private:
    void remember(const char *name)
    {
        const char *v = std::getenv(name);
        saved_env_.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
    }
    fs::path start_;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_env_;
    char saved_editor_[16] = "";
};

}
