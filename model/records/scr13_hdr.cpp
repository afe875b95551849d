// The version 1.3 screen header codec.
#include "model/records/scr13_hdr.h"
#include "model/records/old_text.h"
#include "model/records/record_bytes.h"

#include <algorithm>

using namespace record_bytes;
using namespace old_text;

namespace {

// Offsets in record 0.
constexpr std::size_t version_at = 0, table_at = 6, screens_at = 158, help_at = 160, letters_at = 170,
                      next_at = 176, records_at = 194, menu_row_at = 197;

}

const char *decode(std::span<const std::uint8_t, scr13_reclen> b, scr13_hdr &h)
{
    h.version = get_i16(b, version_at);
    if (h.version == 0) h.version = 20;
    h.table = base_name(bounded(b, table_at, 10));
    const int screens = get_i16(b, screens_at);
    h.help_file = base_name(bounded(b, help_at, 10));
    h.menu_letters = bounded(b, letters_at, 4);
    h.next_prog = base_name(bounded(b, next_at, 10));
    h.records = get_i16(b, records_at);
    // The menu row stands on the screen's last usable row at most.
    h.menu_row = std::clamp<int>(b[menu_row_at], 1, scr13_rows - 1);

    if (h.table.empty()) return "table name";
    // Every screen becomes a page of the new layout: the count is the old
    // text's, never more than a placement can name.
    if (screens < 0 || screens > scr13_max_screens) return "number of screens";
    h.screens = std::max(screens, 1);
    return nullptr;
}
