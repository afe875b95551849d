// The store's state, the names of its files, the file-size helpers and the locks.
#include "runtime/help/help_store.h"
#include "runtime/platform/dos_files.h"
#include "wexlo.h"

namespace help {

help_state &store()
{
    static help_state s;
    return s;
}

std::string hlp_name(const std::string &base) { return base + ".hlp"; }
std::string ndx_name(const std::string &base) { return base + ".ndx"; }
std::string new_hlp_name(const std::string &base) { return base + ".ohf"; }
std::string new_ndx_name(const std::string &base) { return base + ".onf"; }
std::string aside_name(const std::string &base) { return base + ".bhf"; }

std::int64_t fsize(const std::string &path)
{
    const auto info = platform::file_status(path);
    if (!info) {
        errmsg("fsize() : Error getting status on index file (%d)", platform::dos_error());
        return -1;
    }
    return static_cast<std::int32_t>(info->mtime);
}

std::int64_t fdsize(int handle) { return sizef(handle); }

// The file table grants every record lock; what remains is that a message can
// only be locked while it exists.
bool lock_help(int n, int mode)
{
    const help_state &st = store();
    if (st.ndx < 0) return false;
    lock_rec(st.ndx, n, mode);
    return mode == 0 || message_exists(n);
}

bool lock_index(int mode)
{
    const help_state &st = store();
    if (st.ndx < 0) return false;
    lock_rec(st.ndx, 0, mode);
    return true;
}

}
