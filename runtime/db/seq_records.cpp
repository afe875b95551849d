// The sequential driver's record transfers. Each seeks from a record number,
// so no operation depends on where another left the file.
#include "runtime/db/seq_state.h"
#include "runtime/platform/dos_files.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace seq {

namespace {

int reclen_of(int descriptor) { return db_files[descriptor].reclen; }

}

seq_state &state(int descriptor)
{
    static std::array<seq_state, DB_FILES> states;
    // A descriptor out of range throws std::out_of_range. The array never moves, so references
    // callers hold stay valid.
    return states.at(static_cast<std::size_t>(descriptor));
}

void check_handle(int descriptor)
{
    // The range is tested first, so db_files is not indexed with a bad descriptor.
    if (descriptor < 0 || descriptor >= DB_FILES || db_files[descriptor].handle < 0)
        fatal("Invalid file descriptor in GET_REC");
}

bool seek_record(int descriptor, std::int64_t n)
{
    const std::int64_t offset = n * reclen_of(descriptor);
    // The position changes only after a successful seek. Record 3 of length 100 lies at byte 300.
    if (n < 0 || platform::seek(db_files[descriptor].handle, offset, platform::seek_from::start) < 0) return false;
    state(descriptor).position = offset;
    return true;
}

// Reads from where the file stands, so a seek_record or the read of a whole record must come
// before it. A short read may already have overwritten part of the buffer.
int read_following(int descriptor)
{
    seq_state &st = state(descriptor);
    // The buffer's size sets how much is read; seq_open makes it one record long.
    const long got = platform::read(db_files[descriptor].handle, st.buffer.data(), st.buffer.size());
    if (got < 0) return DB_ERROR;
    // A last record cut short is no record: the file ends before it.
    return static_cast<std::size_t>(got) < st.buffer.size() ? DB_NO_MORE : DB_OK;
}

int read_record(int descriptor, std::int64_t n)
{
    return seek_record(descriptor, n) ? read_following(descriptor) : DB_ERROR;
}

int write_record(int descriptor, std::int64_t n, const void *data)
{
    if (!seek_record(descriptor, n)) return DB_ERROR;
    const auto len = static_cast<std::size_t>(reclen_of(descriptor));
    const long put = platform::write(db_files[descriptor].handle, data, len);
    // A write that stores fewer bytes than a record counts as failed, just like one that returns a
    // negative result.
    return put >= 0 && static_cast<std::size_t>(put) == len ? DB_OK : DB_ERROR;
}

std::int64_t file_size(int descriptor)
{
    // This leaves the file at its end, so a read or write of a record must seek again, as
    // read_record and write_record do.
    return platform::seek(db_files[descriptor].handle, 0, platform::seek_from::end);
}

bool is_deleted(const std::vector<std::uint8_t> &record)
{
    // One nonzero byte is enough to keep a record live; an empty vector counts as deleted.
    return std::all_of(record.begin(), record.end(), [](std::uint8_t b) { return b == 0; });
}

void take_record(int descriptor, std::int64_t n, void *buffer)
{
    seq_state &st = state(descriptor);
    // The caller's buffer must hold a whole record.
    std::memcpy(buffer, st.buffer.data(), st.buffer.size());
    // Update and delete work on next_record - 1 and prev starts at next_record - 2: after record 4
    // is taken this is 5, and prev looks at record 3.
    st.next_record = n + 1;
}

}
