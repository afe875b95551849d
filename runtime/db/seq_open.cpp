// The sequential driver's start-up, open and close.
#include "runtime/db/db_state.h"
#include "runtime/db/seq_state.h"
#include "runtime/platform/dos_files.h"

#include <climits>

namespace seq {

namespace {

bool valid(int descriptor) { return descriptor >= 0 && descriptor < DB_FILES; }

}

// Only free descriptors are marked closed: a file opened before start-up keeps
// its handle.
int seq_init(int, void *)
{
    for (dbfile &f : db_files)
        if (!f.in_use) f.handle = -1;
    return DB_OK;
}

int seq_open(int descriptor, void *)
{
    if (!valid(descriptor)) return DB_ERROR;
    dbfile &f = db_files[descriptor];
    const std::string &name = db::file_name(descriptor);
    // Without a length there are no records to count, and every read of none
    // would look like a deleted record.
    if (f.reclen < 1) return DB_ERROR;
    if (f.flags & DB_EMPTY) platform::unlink(name);
    int fd = platform::open_or_create(name);
    if (fd > SHRT_MAX) {
        platform::close(fd);
        fd = -1;
    }
    if (fd < 0) {
        errmsg("File %s does not exist", name.c_str());
        return DB_ERROR;
    }
    f.handle = static_cast<short>(fd);
    seq_state &st = state(descriptor);
    st.buffer.assign(static_cast<std::size_t>(f.reclen), 0);
    st.next_record = -1;
    st.position = 0;
    return DB_OK;
}

int seq_close(int descriptor, void *)
{
    if (!valid(descriptor)) return DB_ERROR;
    dbfile &f = db_files[descriptor];
    if (f.handle >= 0) platform::close(f.handle);
    f.handle = -1;
    std::vector<std::uint8_t>().swap(state(descriptor).buffer);
    return DB_OK;
}

}
