// Filling the page work file from the layout text file.
#include "designer/layout/layout_messages.h"
#include "designer/layout/layout_names.h"
#include "designer/layout/layout_text.h"
#include "model/canvas/canvas.h"
#include "model/canvas/page_file.h"
#include "model/canvas/page_store.h"
#include "model/canvas/planes.h"
#include "runtime/platform/dos_files.h"
#include "wexlo.h"

#include <algorithm>
#include <vector>

namespace {

int leave(const layout_def &ld)
{
    close_work();
    if (ld.quit_to_front != nullptr) ld.quit_to_front();
    return -1;
}

int page_count(const layout_def &ld)
{
    return ld.kind->report_pages ? page_file::report_pages : std::max<int>(ld.hdr->pages, 1);
}

// What a whole page work file of this layout holds at least.
std::int32_t full_size(const layout_def &ld)
{
    if (ld.kind->report_pages)
        return page_file::report_size(cnv.rows, cnv.width, pstore.screen_rows, pstore.screen_cols);
    return page_file::screens_size(page_count(ld), cnv.rows, cnv.width);
}

void write_blank_image()
{
    const std::int32_t len = page_file::image_len(pstore.screen_rows, pstore.screen_cols);
    if (len <= 0) return;
    std::vector<std::uint8_t> image(static_cast<std::size_t>(len), blank_attr);
    std::fill_n(image.begin(), len / 2, blank_char);
    abs_put_rec(cnv.page_fd, pstore.image_pos, len, image.data());
}

// An import's old layout is one page: page 0 over the blank ones.
void fill_imported(const layout_def &ld)
{
    if (ld.load_text(0)) put_page_pair(0);
}

}

int load_canvas(layout_def &ld)
{
    if (page_buf == nullptr) return -1;
    const std::string text = text_path(ld);
    pstore.work_path = work_path(ld);
    pstore.image_pos = page_file::image_pos(cnv.rows, cnv.width);
    // The undo and save copies are to come from this layout, not the last one.
    cnv.first_load = 0;

    platform::file_handle made(make_work_file());
    if (!made) return leave(ld);
    made.reset();
    // An import's pages come from the old layout, never from a text file
    // that happens to bear the new name.
    const bool imported = ld.load_text != nullptr;
    // A missing layout text file copies nothing: the pages are made blank below.
    if (!env_compress && !imported) copy_file(pstore.work_path.c_str(), text.c_str());
    if (open_work_file() < 0) return leave(ld);
    if (!env_compress && rle_check(cnv.page_fd) < 0) return leave(ld);

    int fd = -1;
    openf(text.c_str(), 2, 2, &fd);
    if (fd < 0) return leave(ld);
    if (imported || sizef(fd) == 0) {
        closef(fd);
        write_pages(0, page_count(ld));
        if (ld.kind->report_pages) write_blank_image();
        if (imported) fill_imported(ld);
        cnv.page = 0;
        load_page();
    } else {
        const int unpacked = env_compress ? rle_unpack(fd, cnv.page_fd, cnv.plane_size) : 1;
        closef(fd);
        if (unpacked != 1) {
            errmsg("%s", layout_msg::decompression_failed);
            return leave(ld);
        }
        // Reading a page past the end of the file would end the program.
        if (sizef(cnv.page_fd) < full_size(ld)) {
            errmsg(layout_msg::too_short, file_part(text.c_str()));
            return leave(ld);
        }
    }
    ld.laid = areas_of(*ld.hdr);
    ld.laid.rows = cnv.rows;
    ld.laid.width = cnv.width;
    return ld.hdr->pages;
}
