// The version 1.3 report header codec.
#include "model/records/rpt13_hdr.h"
#include "model/records/defhdr.h"
#include "model/records/old_text.h"
#include "model/records/record_bytes.h"

using namespace record_bytes;
using namespace old_text;

namespace {

// Reads the old report header, replacing some unusable values with 0 and refusing others by name.
// A width or length that is not a number or is out of range becomes 0 here: 220 is kept as a
// width, 221 is not.
int in_range(int v, int most) { return v >= 1 && v <= most ? v : 0; }

}

const char *decode(std::span<const std::uint8_t, rpt13_reclen> b, rpt13_hdr &h)
{
    h.version = get_i16(b, 0);
    if (h.version == 0) h.version = rpt13_version;
    h.table = base_name(bounded(b, 6, 10));
    h.records = get_i16(b, 158);
    h.help_file = base_name(bounded(b, 180, 10));
    h.width = in_range(decimal(b, 190, 3), defhdr_max_width);
    h.length = in_range(decimal(b, 193, 3), defhdr_max_length);
    h.page_header = get_i16(b, 196);
    h.next_prog = base_name(bounded(b, 198, 10));
    const int labels = get_i16(b, 228);
    // One label across, like zero or a negative count, is stored as 0, an ordinary report without
    // labels.
    h.labels = labels > 1 ? labels : 0;

    if (h.table.empty()) return "table name";
    // The page header must leave the old page a data row.
    if (h.page_header < 0 || h.page_header >= rpt13_rows) return "page header";
    // Too many labels refuse the header instead of being reset: 20 pass, 21 do not.
    if (h.labels > 20) return "labels";
    return nullptr;
}
