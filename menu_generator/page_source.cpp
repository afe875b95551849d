/*
 * Fetches one page of characters and attributes from the page work file into a screen image. A
 * complete page is loaded through the shared canvas, sized to one screen page first; a page the
 * file holds only in part is read directly over the blanked image.
 */
#include "menu_generator/page_source.h"
#include "menu_generator/gen_exits.h"
#include "menu_generator/mxt_loader.h"
#include "wexlo.h"
#include "model/canvas/canvas.h"
#include "model/canvas/page_file.h"
#include "model/canvas/page_store.h"
#include "model/canvas/planes.h"
#include "runtime/platform/dos_files.h"

#include <algorithm>
#include <cstring>

namespace menugen {

bool size_canvas()
{
    // Planes that already have the right size are kept, so reading page after page allocates them
    // once.
    if (page_buf != nullptr && cnv.rows == page_rows && cnv.width == page_cols) return true;
    cnv.rows = page_rows;
    cnv.width = page_cols;
    cnv.view_rows = page_rows;
    cnv.view_cols = page_cols;
    return new_canvas() == 1;
}

void close_page_store() { ::close_work(); }

void read_page(int page, screen_image &image)
{
    image.clear();
    if (!work_loaded() || page < 1) return;
    if (!size_canvas()) gen_fail("Not Enough Memory");
    pstore.work_path = work_file_path();
    auto info = platform::file_status(pstore.work_path);
    const long size = info ? static_cast<long>(info->size) : 0;
    // Pages count from 1 here but from 0 in the file and canvas. The attributes follow the
    // characters, so a whole page needs twice page_cells bytes from here.
    const long at = page_file::record_pos(page_file::chars_record(page - 1), page_cells);
    if (size >= at + 2L * page_cells) {
        cnv.page = static_cast<std::int16_t>(page - 1);
        load_page();
        std::memcpy(image.ch.data(), cnv.chars, page_cells);
        std::memcpy(image.at.data(), cnv.attrs, page_cells);
        return;
    }
    // A screen text cut short: what it holds of the page, the rest empty.
    int fd = -1;
    if (size <= at || openf(pstore.work_path.c_str(), 1, page_cells, &fd) < 0) return;
    auto part = [&](long from, std::uint8_t *into) {
        // A file ending 10 bytes after from gives 10; one ending before it gives a negative n, and
        // the cells stay blank.
        long n = std::min<long>(page_cells, size - from);
        if (n > 0) abs_get_rec(fd, from, static_cast<int>(n), into);
    };
    part(at, image.ch.data());
    part(at + page_cells, image.at.data());
    closef(fd);
}

}
