// A report definition "stock" in a fresh reports directory, with a small
// layout so that whole files can be written out by hand: 6 rows of 4
// columns (planes of 24 bytes; page 0: row 1 page header, rows 2-4 data
// area, row 5 page footer, row 6 the group areas' share) and a screen of 3
// rows by 5 columns, whose input screen image (20 bytes) starts at byte
// 8 x 24 = 192.
#pragma once
#include "model/canvas/canvas.h"
#include "model/canvas/page_file.h"
#include "model/canvas/page_store.h"
#include "model/canvas/planes.h"
#include "runtime/env/env_settings.h"
#include "designer/layout/layout_text.h"
#include "runtime/platform/memory_budget.h"
#include "tests/support/temp_dir.h"
#include "wexlo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace layout_test {

inline constexpr layout_kind report_kind{".rxt", 2, true};
inline constexpr layout_kind screen_kind{".sxt", 1, false};

inline int quits = 0;
inline void count_quit() { ++quits; }

// A page pair whose row n holds rows[n] (padded with blanks to the width) in attribute attr.
inline std::string page_of(const std::vector<std::string> &rows, int height, int width, char attr = '\1')
{
    std::string chars, attrs;
    for (int r = 0; r < height; ++r) {
        std::string row = r < static_cast<int>(rows.size()) ? rows[r] : "";
        row.resize(static_cast<std::size_t>(width), ' ');
        chars += row;
        for (char c : row) attrs += c == ' ' ? '\1' : attr;
    }
    return chars + attrs;
}

inline std::string blank_page(int plane) { return std::string(plane, ' ') + std::string(plane, '\1'); }
inline std::string blank_image() { return std::string(10, ' ') + std::string(10, '\1'); }

inline std::string blank_report(int plane = 24)
{
    return blank_page(plane) + blank_page(plane) + blank_page(plane) + blank_page(plane) + blank_image();
}

inline std::string packed(const std::vector<std::pair<int, int>> &runs)
{
    std::string b("RLE", 3);
    b += '\0';
    for (auto [value, count] : runs) {
        b += static_cast<char>(value);
        b += static_cast<char>(count);
    }
    return b;
}

class LayoutTest : public testing::Test {
protected:
    temp_dir dir;
    defhdr hdr{};
    layout_def ld;
    static constexpr const char *work_file = "101500.tmp";

    void SetUp() override
    {
        quits = 0;
        closeall();
        free_canvas();
        cnv = canvas{};
        pstore = page_store{};
        page_calls = page_hooks{};
        platform::set_memory_left(-1);
        use_directory(dir.path.string());
        env_compress = 1;

        pstore.screen_rows = 3;
        pstore.screen_cols = 5;
        hdr.pages = 1;
        hdr.length = 6;
        hdr.width = 4;
        hdr.page_header = 1;
        hdr.page_footer = 1;
        hdr.group_header = 1;
        std::copy_n("stock", 6, hdr.text_file.begin());
        ld.kind = &report_kind;
        ld.hdr = &hdr;
        ld.def_name = "stock";
        ld.work_name = work_file;
        ld.quit_to_front = count_quit;
        make_canvas(6, 4);
    }
    void TearDown() override
    {
        closeall();
        cnv.page_fd = -1;
        free_canvas();
        cnv = canvas{};
        env::set_env_defaults();
        platform::set_memory_left(-1);
    }

    // The reports and screens directories.
    static void use_directory(const std::string &path)
    {
        env::env_rec r;
        env::give_settings(r);
        r.directories[4] = path;
        r.directories[5] = path;
        env::take_settings(r);
    }

    static void make_canvas(int rows, int width)
    {
        cnv.rows = static_cast<std::int16_t>(rows);
        cnv.width = static_cast<std::int16_t>(width);
        ASSERT_EQ(new_canvas(), 1);
    }

    std::string work() const { return dir.read(work_file); }
    std::set<std::string> files() const
    {
        std::set<std::string> names;
        for (const auto &e : std::filesystem::directory_iterator(dir.path)) names.insert(e.path().filename().string());
        return names;
    }
    std::string pair_in_memory() const
    {
        return std::string(reinterpret_cast<const char *>(page_buf), 2 * cnv.plane_size);
    }
    // load_canvas, with what it wrote to the error stream.
    std::string load(int *result = nullptr)
    {
        testing::internal::CaptureStderr();
        int r = load_canvas(ld);
        if (result != nullptr) *result = r;
        return testing::internal::GetCapturedStderr();
    }
};

}
