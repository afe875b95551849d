// Opening and closing the files of the file table.
#include "wexlo.h"
#include "runtime/filetab/file_table.h"
#include "runtime/filetab/filetab_message.h"
#include "runtime/platform/dos_files.h"

#include <cstdlib>

namespace filetab {

namespace {

// The table starts out zeroed, and 0 could be a real handle, so entries must be filled with this
// before handle -1 can mean free.
constexpr ftab_ent free_entry{nullptr, -1, 0, 0};
std::array<ftab_ent, table_entries> ftab;
int ftab_state = -1;   // -1 until the first openf marks every entry free

bool creates(int mode) { return mode == 2 || mode == 5; }

// Modes 0 and 7, for example, both become 3.
int normal_mode(int mode) { return mode < 1 || mode > 6 ? 3 : mode; }

// The slot is not reserved: it stays free until the caller stores a handle in it.
ftab_ent &free_slot()
{
    if (ftab_state == -1) {
        ftab.fill(free_entry);
        ftab_state = 0;
    }
    for (ftab_ent &e : ftab)
        if (e.handle == -1) return e;
    fatal("%s(): Too many open files", "openf");
}

// Access denied is always the user's to fix; a missing file or directory
// only when the file was to be created.
bool user_can_fix(int mode, int err)
{
    using namespace platform::dos_err;
    return err == access_denied || (creates(mode) && (err == file_not_found || err == path_not_found));
}

}

ftab_ent &entry_of(const char *func, int handle)
{
    if (ftab_state == -1) fatal("%s(): File table not set", func);
    // Must come before the search, since -1 would match a free entry.
    if (handle < 0) fatal("%s(): File descriptor negative (%d)", func, handle);
    for (ftab_ent &e : ftab)
        if (e.handle == handle) return e;
    fatal("%s(): File descriptor not found (%d)", func, handle);
}

int take_open_file(const char *name, int handle, int mode, int reclen)
{
    free_slot() = ftab_ent{save_str(name == nullptr ? "" : name), handle, reclen, normal_mode(mode)};
    return handle;
}

}

using namespace filetab;

extern "C" int openf(const char *name, int mode, int reclen, int *fd)
{
    // Taken before the open, so a full table ends the program before a file is created.
    ftab_ent *slot = &free_slot();
    mode = normal_mode(mode);
    if (name == nullptr) name = "";
    int handle = creates(mode) ? platform::open_or_create(name) : platform::open_existing(name);
    if (handle < 0) {
        // Other errors show no message; the caller learns of them only through the -1, which also
        // goes to fd.
        if (user_can_fix(mode, platform::dos_error())) show_access_message(name);
        handle = -1;
    } else {
        *slot = ftab_ent{save_str(name), handle, reclen, mode};
    }
    if (fd != nullptr) *fd = handle;
    return handle;
}

// Negative and unknown handles are ignored, so callers such as help_cleanup may pass -1 for a file
// that is not open.
extern "C" void closef(int handle)
{
    if (ftab_state == -1 || handle < 0) return;
    for (ftab_ent &e : ftab)
        if (e.handle == handle) {
            platform::close(handle);
            std::free(e.name);
            // Frees the slot for reuse and drops the pointer to the name just released.
            e = free_entry;
            return;
        }
}

extern "C" void closeall(void)
{
    if (ftab_state == -1) return;
    // Free entries pass -1 and return at once; closing resets an entry in place, so the walk is
    // not disturbed.
    for (ftab_ent &e : ftab) closef(e.handle);
}
