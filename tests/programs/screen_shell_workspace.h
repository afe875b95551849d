// The screen designer run headless over a copy of the sample workspace, and
// the bytes of the screen definition and computes files it saves.
#pragma once
#include "tests/programs/sample_workspace.h"

namespace screen_ws {

namespace fs = std::filesystem;

class workspace {
public:
    workspace()
    {
        fs::copy(fs::path(WEXLO_SOURCE_DIR) / "sample" / "workspace", dir_.path, fs::copy_options::recursive);
        for (const char *p : {"tavik", "trel", "dovrin"}) standin::write_program(dir_.path, p);
    }
    testing_support::program_run run(const std::string &script,
                                     const std::map<std::string, std::string> &env = {}) const
    {
        return testing_support::run_program(testing_support::built_program("screen-designer"), dir_.path, script, {},
                                            env);
    }
    // The program's current directory, first on its PATH.
    const fs::path &dir() const { return dir_.path; }
    fs::path screen(const std::string &file) const { return dir_.path / "screens" / file; }
    fs::path record(const std::string &file) const { return dir_.path / "records" / file; }
    std::string bytes(const std::string &file) const
    {
        std::ifstream in(screen(file), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void write(const std::string &file, const std::string &b) const
    {
        std::ofstream(screen(file), std::ios::binary | std::ios::trunc) << b;
    }

private:
    standin::temp_dir dir_;
};

// File New of "sales" over the customers; the header form then stands on its
// Help File Name field.
inline const std::string new_sales = "nsales<Enter>y<Enter>";
// The header left and the definition saved; the bar stands on Maintenance.
inline const std::string save = "<Esc>fs<Esc>";
// A saved "sales" opened again.
inline const std::string open_sales = "o<Enter>";

// Element record offsets.
constexpr std::size_t name_at = 11, pflags_at = 180, line_items_at = 184, function_at = 238, order_at = 270,
                      key_code_at = 272, values_at = 274, default_at = 355, popup_at = 386, high_at = 408,
                      low_at = 438, box_at = 468;

}
