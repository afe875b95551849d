// The sequential driver's walks: first, last, next and prev skip deleted
// records; next in the exact key modes also skips records of another key.
#include "runtime/db/key_segments.h"
#include "runtime/db/seq_state.h"

#include <algorithm>

namespace seq {

int next_from(int descriptor, std::int64_t n, void *buffer)
{
    const dbfile &f = db_files[descriptor];
    const bool same_key_only = db::exact_mode(f.mode) && db::segment_count(f) > 0;
    const db::segment s0 = same_key_only ? db::key_segment(f, 0) : db::segment{};
    const auto *target = static_cast<const std::uint8_t *>(buffer);
    seq_state &st = state(descriptor);
    if (!seek_record(descriptor, n)) return DB_ERROR;
    for (;; ++n) {
        int code = read_following(descriptor);
        if (code != DB_OK) return code;
        if (is_deleted(st.buffer)) continue;
        if (same_key_only && !db::same_value(s0, st.buffer.data(), target)) continue;
        take_record(descriptor, n, buffer);
        return DB_OK;
    }
}

int seq_first(int descriptor, void *buffer)
{
    check_handle(descriptor);
    if (!seek_record(descriptor, 0)) return DB_ERROR;
    int code = read_following(descriptor);
    if (code != DB_OK) return code;
    if (is_deleted(state(descriptor).buffer)) return next_from(descriptor, 1, buffer);
    take_record(descriptor, 0, buffer);
    return DB_OK;
}

int seq_last(int descriptor, void *buffer)
{
    check_handle(descriptor);
    const std::int64_t size = file_size(descriptor);
    // Whole records only: a last record cut short is not stepped into.
    for (std::int64_t n = size / db_files[descriptor].reclen - 1; n >= 0; --n) {
        int code = read_record(descriptor, n);
        if (code != DB_OK) return code;
        if (is_deleted(state(descriptor).buffer)) continue;
        take_record(descriptor, n, buffer);
        return DB_OK;
    }
    return DB_NO_MORE;
}

// Right after open there is no current record: next starts at record 0.
int seq_next(int descriptor, void *buffer)
{
    check_handle(descriptor);
    return next_from(descriptor, std::max<std::int64_t>(state(descriptor).next_record, 0), buffer);
}

int seq_prev(int descriptor, void *buffer)
{
    check_handle(descriptor);
    seq_state &st = state(descriptor);
    for (std::int64_t n = st.next_record - 2; n >= 0; --n) {
        int code = read_record(descriptor, n);
        if (code != DB_OK) return code;
        if (is_deleted(st.buffer)) continue;
        take_record(descriptor, n, buffer);
        return DB_OK;
    }
    st.next_record = 1;
    return DB_NO_PRIOR;
}

}
