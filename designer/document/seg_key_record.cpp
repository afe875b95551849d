/*
 * Scans an open table file and returns the first segmented record with the element's identifier,
 * or nothing if there is none.
 */
#include "designer/document/seg_key_record.h"
#include "designer/dictionary/table_file.h"
#include "model/records/elemrec.h"
#include "wexlo.h"

namespace designer {

std::optional<tblrec> seg_key_record(int handle, const elemrec &e)
{
    if (handle < 0) return std::nullopt;
    const long records = sizef(handle) / static_cast<long>(tblrec_size);
    if (records < 1) return std::nullopt;
    const int count = read_tbl_head(handle).count;
    // Record numbers start at 1: a file five records long is read up to number 4, even if its head
    // counts 9.
    for (int n = 1; n <= count && n < records; ++n) {
        const tblrec r = read_tblrec(handle, n);
        if (r.segments > '0' && r.element_id == e.element_id) return r;
    }
    return std::nullopt;
}

}
