// The sequential driver's writes: add at the end, update and delete over the
// current record. None of them moves the current record.
#include "runtime/db/seq_state.h"

#include <algorithm>
#include <vector>

namespace seq {

namespace {

bool valid(int descriptor) { return descriptor >= 0 && descriptor < DB_FILES; }

std::int64_t current_record(int descriptor) { return state(descriptor).next_record - 1; }

}

int seq_add(int descriptor, void *buffer)
{
    if (!valid(descriptor) || db_files[descriptor].reclen < 1) return DB_ERROR;
    const std::int64_t size = file_size(descriptor);
    if (size < 0) return DB_ERROR;
    // After a last record cut short the new one still starts on a record
    // boundary, where find and the walks will read it; the short one's bytes
    // are kept, padded with zeros.
    const std::int64_t reclen = db_files[descriptor].reclen;
    return write_record(descriptor, (size + reclen - 1) / reclen, buffer);
}

int seq_update(int descriptor, void *buffer)
{
    if (!valid(descriptor) || current_record(descriptor) < 0) return DB_ERROR;
    return write_record(descriptor, current_record(descriptor), buffer);
}

int seq_delete(int descriptor, void *)
{
    if (!valid(descriptor) || current_record(descriptor) < 0) return DB_ERROR;
    const std::vector<std::uint8_t> zeros(static_cast<std::size_t>(std::max<int>(db_files[descriptor].reclen, 0)));
    return write_record(descriptor, current_record(descriptor), zeros.data());
}

}
