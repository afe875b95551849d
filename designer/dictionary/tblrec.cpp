// The table file's codecs: record 0 and the element records.
#include "designer/dictionary/tblrec.h"
#include "model/records/record_bytes.h"

#include <algorithm>

namespace designer {

using namespace record_bytes;

tbl_head decode_tbl_head(std::span<const std::uint8_t, tblrec_size> b)
{
    tbl_head h;
    // 14 bytes with no room for a terminator: a name of 14 is taken whole.
    auto name = b.subspan(0, 14);
    auto end = std::find(name.begin(), name.end(), 0);
    h.dict_name.assign(name.begin(), end);
    h.count = get_i16(b, 60);
    return h;
}

void decode(std::span<const std::uint8_t, tblrec_size> b, tblrec &r)
{
    for (int n = 0; n < 5; ++n) r.element_id[n] = get_i32(b, 4 * n);
    r.occurrences = get_i16(b, 22);
    get_raw(b, 24, r.prompt);
    r.prompt[30] = '\0';
    r.key_type = static_cast<char>(b[55]);
    r.segments = static_cast<char>(b[57]);
    for (int n = 0; n < 5; ++n) r.seg_start[n] = get_i16(b, 58 + 2 * n);
    for (int n = 0; n < 5; ++n) r.seg_length[n] = get_i16(b, 68 + 2 * n);
}

}
