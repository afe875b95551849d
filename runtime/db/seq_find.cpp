// The sequential driver's find: the first record in file order that passes
// the test of the key mode on segment 0 of the current key. Deleted records
// are tested like any other.
#include "runtime/db/key_segments.h"
#include "runtime/db/seq_state.h"

namespace seq {

int seq_find(int descriptor, void *buffer)
{
    check_handle(descriptor);
    const dbfile &f = db_files[descriptor];
    if (db::segment_count(f) == 0) return DB_NOT_FOUND;
    const db::segment s0 = db::key_segment(f, 0);
    const bool exact = db::exact_mode(f.mode);
    const auto *target = static_cast<const std::uint8_t *>(buffer);
    const seq_state &st = state(descriptor);
    if (!seek_record(descriptor, 0)) return DB_NOT_FOUND;
    for (std::int64_t n = 0;; ++n) {
        int code = read_following(descriptor);
        if (code == DB_NO_MORE) return DB_NOT_FOUND;
        if (code != DB_OK) return code;
        const std::uint8_t *record = st.buffer.data();
        if (exact ? db::same_value(s0, record, target) : db::at_least(s0, record, target)) {
            take_record(descriptor, n, buffer);
            return DB_OK;
        }
    }
}

}
