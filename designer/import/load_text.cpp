// The imported layout: page 0 of the old layout text file, whose record is
// always the old page of 66 x 80 characters, copied row by row into the
// canvas whatever the canvas's own size.
#include "designer/definition/def_state.h"
#include "designer/import/import.h"
#include "designer/import/import_state.h"
#include "model/canvas/canvas.h"
#include "model/canvas/planes.h"
#include "wexlo.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

namespace designer {

namespace {

constexpr int reports_dir = 2;
constexpr int old_page = rpt13_rows * rpt13_cols;

}

int load_text(int page)
{
    clear_canvas();
    if (page != 0) return 1;
    const std::string file = imp().old_name + ".rxt";
    int fd = -1;
    if (imp().old_name.empty() || openf(dir_path(file.c_str(), reports_dir), 3, old_page, &fd) < 0) {
        errmsg("Text file %s not found", file.c_str());
        return 0;
    }
    // A shorter file gives what it holds; the rest of the page stays blank.
    std::array<std::uint8_t, old_page> old;
    old.fill(blank_char);
    const long held = std::min<long>(sizef(fd), old_page);
    if (held > 0) abs_get_rec(fd, 0, static_cast<int>(held), old.data());
    closef(fd);

    if (cnv.chars == nullptr || page_buf == nullptr) return 0;
    const long room = cnv.plane_size - (cnv.chars - page_buf);
    const int rows = std::min<int>(rpt13_rows, cnv.rows);
    const int cols = std::min<int>(rpt13_cols, cnv.width);
    for (int r = 0; r < rows; ++r) {
        const long at = static_cast<long>(r) * cnv.width;
        if (at + cols > room) break;
        std::memcpy(cnv.chars + at, old.data() + r * rpt13_cols, static_cast<std::size_t>(cols));
    }
    return 1;
}

}
