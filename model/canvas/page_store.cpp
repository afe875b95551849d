// Pages between the canvas and the page work file.
#include "model/canvas/page_store.h"
#include "model/canvas/canvas.h"
#include "model/canvas/page_file.h"
#include "model/canvas/planes.h"
#include "runtime/platform/dos_files.h"
#include "runtime/platform/run_files.h"
#include "wexlo.h"

#include <cstring>

page_store pstore;
page_hooks page_calls;

namespace {

// The record length the work file was opened with: records move plane-size
// blocks, so a handle opened for another size is opened again.
int open_reclen = 0;
// The attributes plane starts plane_size bytes into the pair, the same split that planes.cpp gives
// the canvas pointers.
std::uint8_t *attrs_of_pair() { return page_buf + cnv.plane_size; }

// Both record numbers count in plane-size units, so the file must be open with the current plane
// size. On a 66 x 132 layout a plane is 8712 bytes, and page 2 goes to records 4 and 5, at bytes
// 34848 and 43560.
void write_pair(int page)
{
    put_rec(cnv.page_fd, page_file::chars_record(page), page_buf);
    put_rec(cnv.page_fd, page_file::attrs_record(page), attrs_of_pair());
}

void read_pair(int page)
{
    get_rec(cnv.page_fd, page_file::chars_record(page), page_buf);
    get_rec(cnv.page_fd, page_file::attrs_record(page), attrs_of_pair());
}

// The image is read and written through the page pair, which must hold it.
bool image_fits(std::int32_t len) { return len > 0 && len <= 2 * static_cast<std::int32_t>(cnv.plane_size); }

}

// Reuses the open handle only while its record length still equals the plane size. Otherwise the
// old handle is closed first, so a failed open leaves page_fd at -1 and the next call tries again.
int open_work_file()
{
    if (cnv.page_fd >= 0 && open_reclen == cnv.plane_size) return cnv.page_fd;
    close_work();
    int fd = -1;
    openf(pstore.work_path.c_str(), 1, cnv.plane_size, &fd);
    if (fd < 0) return -1;
    cnv.page_fd = fd;
    open_reclen = cnv.plane_size;
    return fd;
}

bool open_work()
{
    if (open_work_file() >= 0) return true;
    errmsg("%s", msg_no_work_file);
    if (page_calls.open_failed != nullptr) page_calls.open_failed();
    return false;
}

// The handle is closed before the file is unlinked. The new file is noted as this run's own, which
// is what lets a later call replace it. The descriptor is not stored in page_fd; open_work opens
// its own.
int make_work_file()
{
    close_work();
    // Only a file this run made (reserved at start, or an earlier layout's)
    // is made again.
    if (platform::is_run_file(pstore.work_path)) platform::unlink(pstore.work_path);
    int fd = platform::create_new(pstore.work_path);
    if (fd >= 0) platform::note_run_file(pstore.work_path);
    return fd;
}

void close_work()
{
    if (cnv.page_fd >= 0) closef(cnv.page_fd);
    cnv.page_fd = -1;
    open_reclen = 0;
}

// Fills the page pair once, so every page in the range gets the same contents and the page held in
// memory is overwritten. The file is opened first, so a failed open leaves that page intact.
void write_pages(int from, int to)
{
    if (page_buf == nullptr || !open_work()) return;
    if (page_calls.fill_page != nullptr)
        page_calls.fill_page();
    else
        clear_canvas();
    for (int k = from; k < to; ++k) write_pair(k);
}

// The planes are written before draw_elems runs. When the work file does not open, the element
// images are still drawn and the cursor still comes back on.
void save_page()
{
    if (page_buf == nullptr) return;
    cursor(OFF);
    if (open_work()) write_pair(cnv.page);
    if (page_calls.draw_elems != nullptr) page_calls.draw_elems();
    cursor(1);
}

void load_page()
{
    if (page_buf == nullptr || !open_work()) return;
    read_pair(cnv.page);
    // install_planes resets first_load, so the copies are primed once per set of planes. Later
    // loads leave them alone, or the undo point would be lost on each page change.
    if (cnv.first_load) return;
    const std::size_t pair = 2u * cnv.plane_size;
    if (cnv.undo_chars != nullptr) {
        std::memcpy(cnv.undo_chars, page_buf, pair);
        if (page_calls.save_elem_positions != nullptr) page_calls.save_elem_positions();
    }
    if (cnv.save_chars != nullptr) std::memcpy(cnv.save_chars, page_buf, pair);
    cnv.first_load = 1;
}

// The old page count is the index of the new page: with 3 pages the blank goes to page 3, records
// 6 and 7, and the count becomes 4. The page pair in memory is blanked on the way.
void add_page(defhdr &hdr)
{
    if (page_buf == nullptr || !open_work()) return;
    clear_canvas();
    write_pair(hdr.pages);
    ++hdr.pages;
}

int get_page_pair(int n)
{
    if (n < 0 || page_buf == nullptr || !open_work()) return -1;
    if (n < page_file::report_pages) {
        read_pair(n);
        return 0;
    }
    // The image is moved by byte offset because its length need not match the record length: a 24
    // x 80 screen gives 2 x 23 x 80 = 3680 bytes.
    const std::int32_t len = page_file::image_len(pstore.screen_rows, pstore.screen_cols);
    if (!image_fits(len)) return -1;
    abs_get_rec(cnv.page_fd, pstore.image_pos, len, page_buf);
    return 0;
}

// Mirrors get_page_pair, so an image that fits neither way is refused before any byte of the file
// is touched.
int put_page_pair(int n)
{
    if (n < 0 || page_buf == nullptr || !open_work()) return -1;
    if (n < page_file::report_pages) {
        write_pair(n);
        return 0;
    }
    const std::int32_t len = page_file::image_len(pstore.screen_rows, pstore.screen_cols);
    if (!image_fits(len)) return -1;
    abs_put_rec(cnv.page_fd, pstore.image_pos, len, page_buf);
    return 0;
}
