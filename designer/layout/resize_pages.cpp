// The page work file rebuilt for a new report length or width. The new file
// is written whole under a name of its own, and the planes for the new size
// are made beside the old ones; only when both stand does the new file take
// the work file's name and the new planes the canvas. Any failure before that
// leaves the old file, the old planes and the old size.
#include "designer/layout/layout_messages.h"
#include "designer/layout/layout_names.h"
#include "designer/layout/layout_text.h"
#include "designer/layout/page_rows.h"
#include "model/canvas/canvas.h"
#include "model/canvas/page_file.h"
#include "model/canvas/page_store.h"
#include "model/canvas/planes.h"
#include "runtime/platform/dos_files.h"
#include "wexlo.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace {

using page_file::plane_of;

class resize {
public:
    explicit resize(layout_def &ld) : ld_(ld), h_(*ld.hdr), was_(ld.laid) {}

    int run()
    {
        close_work();
        // The data area needs a row whatever the other areas take.
        const int areas = h_.page_header + h_.page_footer + h_.group_header + h_.group_footer;
        if (ld_.kind->report_pages && h_.length <= areas) {
            errmsg("%s", layout_msg::one_data_line);
            h_.length = static_cast<std::int16_t>(areas + 1);
        }
        infomsg("%s", layout_msg::working);
        now_ = areas_of(h_);
        if (!ld_.kind->report_pages) now_.page_header = now_.page_footer = now_.group_header = now_.group_footer = 0;
        if (now_.rows < 1 || now_.width < 1 || plane_of(now_.rows, now_.width) > std::numeric_limits<std::uint16_t>::max())
            return no_memory();

        if (!build_file()) return 1;
        plane_set planes = make_planes(static_cast<std::uint16_t>(plane_of(now_.rows, now_.width)));
        if (!planes.usable) {
            platform::unlink(temp_);
            return no_memory();
        }
        // In one step: the work file is the old one or the new one, never neither.
        if (platform::replace_file(temp_, pstore.work_path) != 0) {
            platform::unlink(temp_);
            return failed(4);
        }
        cnv.rows = static_cast<std::int16_t>(now_.rows);
        cnv.width = static_cast<std::int16_t>(now_.width);
        install_planes(std::move(planes));
        take_new_size();
        if (open_work_file() < 0) {
            errmsg(layout_msg::resize_error, 5);
            return 1;
        }
        cnv.page = 0;
        load_page();
        return 0;
    }

private:
    layout_def &ld_;
    defhdr &h_;
    const report_areas was_;
    report_areas now_;
    std::string temp_;

    int pages() const { return ld_.kind->report_pages ? page_file::report_pages : std::max<int>(h_.pages, 1); }

    void keep_old_size()
    {
        h_.length = static_cast<std::int16_t>(was_.rows);
        h_.width = static_cast<std::int16_t>(was_.width);
    }

    int failed(int n)
    {
        errmsg(layout_msg::resize_error, n);
        keep_old_size();
        return 1;
    }

    int no_memory()
    {
        errmsg("%s", layout_msg::no_memory);
        keep_old_size();
        cnv.page = 0;
        load_page();
        return 1;
    }

    // Every page, and the input screen image unchanged, into a new file.
    bool build_file()
    {
        int old_fd = -1;
        openf(pstore.work_path.c_str(), 1, was_.width, &old_fd);
        if (old_fd < 0) {
            failed(now_.rows < was_.rows ? 1 : 2);
            return false;
        }
        temp_ = temp_template(ld_.kind->dir_kind);
        int new_fd = -1;
        {
            platform::file_handle made(platform::create_temp(temp_));
            if (made) openf(temp_.c_str(), 1, 2, &new_fd);
        }
        if (new_fd < 0) {
            closef(old_fd);
            if (platform::file_status(temp_)) platform::unlink(temp_);
            failed(3);
            return false;
        }

        const std::int32_t old_plane = plane_of(was_.rows, was_.width), new_plane = plane_of(now_.rows, now_.width);
        std::vector<std::uint8_t> from(2 * static_cast<std::size_t>(old_plane));
        std::vector<std::uint8_t> to(2 * static_cast<std::size_t>(new_plane));
        const auto blank = static_cast<std::uint8_t>(cnv.attr);
        for (int k = 0; k < pages(); ++k) {
            abs_get_rec(old_fd, page_file::record_pos(page_file::chars_record(k), old_plane),
                        static_cast<int>(from.size()), from.data());
            if (k == 0 && ld_.kind->report_pages)
                relay_page0(from, was_, to, now_, blank);
            else
                relay_page(from, was_, to, now_, blank);
            abs_put_rec(new_fd, page_file::record_pos(page_file::chars_record(k), new_plane),
                        static_cast<int>(to.size()), to.data());
        }
        if (ld_.kind->report_pages) {
            std::vector<std::uint8_t> image(
                static_cast<std::size_t>(page_file::image_len(pstore.screen_rows, pstore.screen_cols)));
            abs_get_rec(old_fd, page_file::image_pos(was_.rows, was_.width), static_cast<int>(image.size()),
                        image.data());
            abs_put_rec(new_fd, page_file::image_pos(now_.rows, now_.width), static_cast<int>(image.size()),
                        image.data());
        }
        closef(old_fd);
        closef(new_fd);
        return true;
    }

    void take_new_size()
    {
        ld_.laid = now_;
        if (ld_.kind->report_pages) pstore.image_pos = page_file::image_pos(now_.rows, now_.width);
        cnv.view_cols = static_cast<std::int16_t>(std::min(now_.width, pstore.screen_cols));
        const int room = std::max(1, pstore.screen_rows - now_.page_header - 1);
        cnv.view_rows = static_cast<std::int16_t>(std::min(now_.rows, room));
    }
};

}

int resize_pages(layout_def &ld) { return resize(ld).run(); }
