// The imported layout: every screen of the old screen text, whose records are
// always 23 rows of 80 cells, copied row by row into the page work file's
// screens whatever their own size.
#include "designer/import/import_state.h"
#include "model/canvas/canvas.h"
#include "model/canvas/page_file.h"
#include "model/canvas/page_store.h"
#include "model/canvas/planes.h"
#include "model/definition/loaded_def.h"
#include "model/hooks/definition_hooks.h"
#include "model/records/text_field.h"
#include "screen/import/scr_import.h"
#include "wexlo.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace screen {

namespace {

constexpr int screens_dir = 1;

// Old plane `record` (blank when the file lacks it) into the new plane.
void copy_plane(int fd, int record, std::uint8_t blank, std::vector<std::uint8_t> &plane)
{
    std::array<std::uint8_t, scr13_plane> old;
    old.fill(blank);
    if (fd >= 0) designer::read_old_rec(fd, record, old);
    std::fill(plane.begin(), plane.end(), blank);
    const int rows = std::min<int>(scr13_rows, cnv.rows);
    const int cols = std::min<int>(scr13_cols, cnv.width);
    for (int r = 0; r < rows; ++r)
        std::memcpy(plane.data() + static_cast<std::size_t>(r) * cnv.width, old.data() + r * scr13_cols,
                    static_cast<std::size_t>(cols));
}

// A layout text file of the new name already holds screens: they are kept.
bool text_file_held()
{
    const std::string file = std::string(text(def_hdr.text_file)) + ".sxt";
    int fd = -1;
    if (openf(dir_path(file.c_str(), screens_dir), 3, 1, &fd) < 0) return false;
    const bool held = sizef(fd) > 0;
    closef(fd);
    return held;
}

}

void load_old_text()
{
    if (cnv.page_fd < 0 && (def_calls.load_layout == nullptr || def_calls.load_layout() < 0)) return;
    if (text_file_held() || page_buf == nullptr || !open_work()) return;

    const std::string file = scr_imp().old_name + ".sxt";
    int fd = -1;
    if (openf(dir_path(file.c_str(), screens_dir), 3, static_cast<int>(scr13_plane), &fd) < 0) {
        errmsg("Text file %s not found", file.c_str());
        fd = -1;
    }
    const std::int32_t plane_len = page_file::plane_of(cnv.rows, cnv.width);
    std::vector<std::uint8_t> plane(static_cast<std::size_t>(plane_len));
    for (int k = 0; k < def_hdr.pages; ++k) {
        copy_plane(fd, page_file::chars_record(k), blank_char, plane);
        abs_put_rec(cnv.page_fd, page_file::record_pos(page_file::chars_record(k), plane_len), plane_len, plane.data());
        copy_plane(fd, page_file::attrs_record(k), blank_attr, plane);
        abs_put_rec(cnv.page_fd, page_file::record_pos(page_file::attrs_record(k), plane_len), plane_len, plane.data());
    }
    if (fd >= 0) closef(fd);
    cnv.page = 0;
    load_page();
}

}
