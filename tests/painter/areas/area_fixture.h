// A report layout in the painter's areas, set up as design mode sets it up:
// the ELEMENTS bar, the area windows, page pair 0 loaded, and the data area,
// the page header and the page footer (or group footer) selected in turn.
// The page work file is written by the test: every page blank but for its
// number in row 1 ("page 0" ...).
#pragma once
#include "painter/areas/area_loops.h"
#include "model/areas/regions.h"
#include "model/canvas/page_file.h"
#include "tests/painter/paint_fixture.h"
#include "tests/support/temp_dir.h"

#include <string>

namespace paint_test {

class AreaTest : public PaintTest {
public:
    struct layout {
        int length, width, ph, pf, gh, gf;
        bool banner = false, summary = false;
    };

protected:
    temp_dir dir;
    defhdr h{};

    void report(const layout &l)
    {
        h.length = static_cast<std::int16_t>(l.length);
        h.width = static_cast<std::int16_t>(l.width);
        h.page_header = static_cast<std::int16_t>(l.ph);
        h.page_footer = static_cast<std::int16_t>(l.pf);
        h.group_header = static_cast<std::int16_t>(l.gh);
        h.group_footer = static_cast<std::int16_t>(l.gf);
        h.banner = l.banner;
        h.summary = l.summary;
        canvas_test::make_canvas(l.length, l.width);
        plane = l.length * l.width;
        pstore.work_path = dir / "101500.tmp";
        pstore.image_pos = page_file::image_pos(l.length, l.width);
        dir.write("101500.tmp", work_file());
        show_key_bar(elements_bar);
        area_sizes(h);
        create_area_windows();
        get_page_pair(0);
        areas.pair_loaded = 0;
        cnv.cur_row = cnv.cur_col = 1;
        cnv.scroll_row = cnv.scroll_col = 0;
        for (const int a : {area::data, area::page_header, l.pf > 0 ? area::page_footer : area::group_footer}) {
            set_area(a);
            show_area_banner(a);
        }
    }

    std::string work_file() const
    {
        std::string b;
        for (int p = 0; p < 4; ++p) {
            std::string chars(static_cast<std::size_t>(plane), ' ');
            chars.replace(0, 6, "page " + std::to_string(p));
            b += chars + std::string(static_cast<std::size_t>(plane), '\1');
        }
        return b + std::string(23 * 80, ' ') + std::string(23 * 80, '\1');
    }
    // Row r (from 1) of page p's characters in the page work file.
    std::string work_row(int p, int r) const
    {
        const std::string w = dir.read("101500.tmp");
        return w.substr(static_cast<std::size_t>(2 * p * plane + (r - 1) * h.width), static_cast<std::size_t>(h.width));
    }
    // Row r (from 1) of the page pair in memory.
    std::string pair_row(int r) const
    {
        return std::string(reinterpret_cast<const char *>(page_buf) + (r - 1) * h.width, static_cast<std::size_t>(h.width));
    }
    static const area_rec &rec(int a) { return areas.rec[static_cast<std::size_t>(a)]; }

    int plane = 0;
};

}
