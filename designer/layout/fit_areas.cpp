// Page 0 after the page header, the page footer or a group area changed size:
// the data area takes up the difference and the rows follow their areas.
#include "designer/layout/layout_messages.h"
#include "designer/layout/layout_text.h"
#include "designer/layout/page_rows.h"
#include "model/canvas/canvas.h"
#include "model/canvas/page_store.h"
#include "model/canvas/planes.h"
#include "wexlo.h"

#include <vector>

int fit_areas(layout_def &ld)
{
    const report_areas now = areas_of(*ld.hdr);
    if (now.data() <= 0) return 0;
    const report_areas was = ld.laid;
    if (now == was) return 1;
    // Only the areas move here; a new length or width is resize_pages's.
    if (was.rows != now.rows || was.width != now.width) return 0;

    if (page_buf == nullptr || cnv.plane_size != now.rows * now.width) {
        cnv.rows = static_cast<std::int16_t>(now.rows);
        cnv.width = static_cast<std::int16_t>(now.width);
        if (!alloc_planes()) {
            errmsg("%s", layout_msg::no_memory);
            return 0;
        }
    }
    const std::size_t pair = 2u * cnv.plane_size;
    if (get_page_pair(0) != 0) return 0;
    const std::vector<std::uint8_t> old(page_buf, page_buf + pair);
    relay_page0(old, was, {page_buf, pair}, now, static_cast<std::uint8_t>(cnv.attr));
    if (put_page_pair(0) != 0) return 0;
    ld.laid = now;
    return 1;
}
