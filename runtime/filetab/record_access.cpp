// Reading and writing records and byte ranges of the file table's files.
// Every access seeks first, so no call depends on where another left the
// file; anything that moves fewer bytes than asked ends the program.
#include "wexlo.h"
#include "runtime/filetab/file_table.h"
#include "runtime/platform/dos_files.h"

#include <cstdint>

namespace {

using filetab::entry_of;
using filetab::ftab_ent;

// Record n lies at n x reclen, in 64 bits so that no record number overflows
// into another record's place.
std::int64_t record_offset(const ftab_ent &e, int n) { return static_cast<std::int64_t>(n) * e.reclen; }

void seek_to(const char *func, const ftab_ent &e, std::int64_t offset)
{
    if (platform::seek(e.handle, offset, platform::seek_from::start) < 0)
        fatal("%s(): Seek failed on %s", func, e.name);
}

// A negative length never reaches the operating system, where it would be a
// huge count: it is a transfer of 0 bytes where len were asked.
int read_at(const char *func, const ftab_ent &e, std::int64_t offset, int len, void *buffer)
{
    seek_to(func, e, offset);
    long got = len > 0 ? platform::read(e.handle, buffer, static_cast<std::size_t>(len)) : 0;
    if (got != len) fatal("%s(): Read %d bytes from %s, expected %d", func, static_cast<int>(got), e.name, len);
    return len;
}

int write_at(const char *func, const ftab_ent &e, std::int64_t offset, int len, const void *buffer)
{
    seek_to(func, e, offset);
    long put = len > 0 ? platform::write(e.handle, buffer, static_cast<std::size_t>(len)) : 0;
    if (put != len) fatal("%s(): Wrote %d bytes to %s, expected %d", func, static_cast<int>(put), e.name, len);
    return len;
}

}

extern "C" int get_rec(int handle, int n, void *buffer)
{
    const ftab_ent &e = entry_of("get_rec", handle);
    return read_at("get_rec", e, record_offset(e, n), e.reclen, buffer);
}

extern "C" int put_rec(int handle, int n, const void *buffer)
{
    const ftab_ent &e = entry_of("put_rec", handle);
    return write_at("put_rec", e, record_offset(e, n), e.reclen, buffer);
}

extern "C" int abs_get_rec(int handle, long offset, int len, void *buffer)
{
    return read_at("abs_get_rec", entry_of("abs_get_rec", handle), offset, len, buffer);
}

extern "C" int abs_put_rec(int handle, long offset, int len, const void *buffer)
{
    return write_at("abs_put_rec", entry_of("abs_put_rec", handle), offset, len, buffer);
}

// A seek to the end that fails is as fatal here as anywhere: a caller would
// count records from the -1.
extern "C" long sizef(int handle)
{
    const ftab_ent &e = entry_of("sizef", handle);
    std::int64_t end = platform::seek(e.handle, 0, platform::seek_from::end);
    if (end < 0) fatal("%s(): Seek failed on %s", "sizef", e.name);
    return static_cast<long>(end);
}

// The suite runs single-user: every lock is granted at once.
extern "C" int lock_rec(int handle, int n, int kind)
{
    (void)handle;
    (void)n;
    (void)kind;
    return 0;
}
