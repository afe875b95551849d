/*
 * Keeps the one import state that the import steps share, and answers length and width queries
 * with 0 outside import mode.
 */
#include "designer/import/import_state.h"
#include "wexlo.h"

namespace designer {

import_state &imp()
{
    static import_state s;
    return s;
}

bool import_mode() { return imp().mode; }
int import_length() { return imp().mode ? imp().old.length : 0; }
int import_width() { return imp().mode ? imp().old.width : 0; }

void close_import()
{
    import_state &s = imp();
    if (s.old_fd >= 0) closef(s.old_fd);
    if (s.tpl_fd >= 0) closef(s.tpl_fd);
    // Resetting both handles to -1 makes a second call close nothing.
    s.old_fd = s.tpl_fd = -1;
}

void end_import()
{
    close_import();
    imp().mode = false;
}

bool read_old_rec(int handle, int n, std::span<std::uint8_t> b)
{
    const long len = static_cast<long>(b.size());
    // With 72-byte records, n = 2 needs 216 bytes, so a 200-byte file is refused.
    if (handle < 0 || n < 0 || (static_cast<long>(n) + 1) * len > sizef(handle)) return false;
    abs_get_rec(handle, static_cast<long>(n) * len, static_cast<int>(len), b.data());
    return true;
}

}
