// The report designer run headless over a copy of the sample workspace, and
// what its runs leave: the screens shown and the bytes of the files saved.
#pragma once
#include "tests/runtime/chain/standin.h"
#include "tests/support/program_run.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace sample {

namespace fs = std::filesystem;

// Record sizes and the offsets the tests read.
inline constexpr std::size_t rec = 480;
inline constexpr std::size_t co_rec = 194;

inline std::string repeat(const std::string &key, int n)
{
    std::string s;
    for (int i = 0; i < n; ++i) s += key;
    return s;
}

class workspace {
public:
    workspace()
    {
        fs::copy(fs::path(WEXLO_SOURCE_DIR) / "sample" / "workspace", dir_.path, fs::copy_options::recursive);
        for (const char *p : {"tavik", "trel", "dovrin"}) standin::write_program(dir_.path, p);
    }
    testing_support::program_run run(const std::string &script, const std::map<std::string, std::string> &env = {}) const
    {
        return testing_support::run_program(testing_support::built_program("report-designer"), dir_.path, script, {},
                                            env);
    }
    // The batch designer over the same workspace.
    testing_support::program_run run_batch(const std::string &script) const
    {
        return testing_support::run_program(testing_support::built_program("batch-designer"), dir_.path, script);
    }
    // The programs' current directory, where the stand-ins lie.
    const fs::path &dir() const { return dir_.path; }
    fs::path report(const std::string &file) const { return dir_.path / "reports" / file; }
    fs::path record(const std::string &file) const { return dir_.path / "records" / file; }
    std::string batch_bytes(const std::string &file) const
    {
        std::ifstream in(dir_.path / "batches" / file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // A file the programs wrote in their current directory (the document's
    // file device).
    std::string top_bytes(const std::string &file) const
    {
        std::ifstream in(dir_.path / file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    std::string bytes(const std::string &file) const
    {
        std::ifstream in(report(file), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void write_batch(const std::string &file, const std::string &b) const
    {
        std::ofstream(dir_.path / "batches" / file, std::ios::binary | std::ios::trunc) << b;
    }
    void write(const std::string &file, const std::string &b) const
    {
        std::ofstream(report(file), std::ios::binary | std::ios::trunc) << b;
    }

private:
    standin::temp_dir dir_;
};

inline int i16(const std::string &b, std::size_t at)
{
    return static_cast<std::int16_t>(static_cast<std::uint8_t>(b.at(at)) | static_cast<std::uint8_t>(b.at(at + 1)) << 8);
}
inline std::uint32_t u32(const std::string &b, std::size_t at)
{
    std::uint32_t v = 0;
    for (int k = 3; k >= 0; --k) v = v << 8 | static_cast<std::uint8_t>(b.at(at + static_cast<std::size_t>(k)));
    return v;
}
inline void put_i16(std::string &b, std::size_t at, int v)
{
    b.at(at) = static_cast<char>(v & 0xff);
    b.at(at + 1) = static_cast<char>((v >> 8) & 0xff);
}
inline void put_u32(std::string &b, std::size_t at, std::uint32_t v)
{
    for (std::size_t k = 0; k < 4; ++k) b.at(at + k) = static_cast<char>((v >> (8 * k)) & 0xff);
}
// A text field: up to its first NUL.
inline std::string text(const std::string &b, std::size_t at, std::size_t width)
{
    const std::string s = b.substr(at, width);
    return s.substr(0, s.find('\0'));
}

// Byte offset of the element record of list `list` whose short name is
// `name` (and occurrence `occ`) in a saved definition file; npos when none.
inline std::size_t element_at(const std::string &def, int list, const std::string &name, int occ = 0)
{
    const int count = i16(def, 4 + 2 * static_cast<std::size_t>(list));
    const int first = i16(def, 44 + 2 * static_cast<std::size_t>(list));
    for (int k = 0; k < count; ++k) {
        const std::size_t at = (static_cast<std::size_t>(first) + static_cast<std::size_t>(k)) * rec;
        if (at + rec <= def.size() && text(def, at + 11, 11) == name && i16(def, at + 44) == occ) return at;
    }
    return std::string::npos;
}

inline bool shown(const testing_support::program_run &r, const std::string &what)
{
    for (const auto &s : r.screens)
        for (const auto &row : s.rows)
            if (row.find(what) != std::string::npos) return true;
    return false;
}

// The painter's position on the status line ("R 3  C 2  ") of every shot
// taken in ELEMENTS mode, in order.
inline std::vector<std::string> elements_positions(const testing_support::program_run &r)
{
    std::vector<std::string> out;
    for (const auto &s : r.screens)
        if (s.row(24).find(" ELEMENTS") != std::string::npos) out.push_back(s.text(24, 59, 10));
    return out;
}

// A layout text file's bytes as the page work file held them: plain, or
// "RLE\0" and (value, count) pairs.
inline std::string unpacked(const std::string &b)
{
    if (b.compare(0, 4, std::string("RLE\0", 4)) != 0) return b;
    std::string out;
    for (std::size_t i = 4; i + 1 < b.size(); i += 2) out.append(static_cast<unsigned char>(b[i + 1]), b[i]);
    return out;
}

// File New of "sales" over the sample table; the header dialog then stands
// on its Help File Name field.
inline const std::string new_sales = "nsales<Enter>y<Enter>";

}
