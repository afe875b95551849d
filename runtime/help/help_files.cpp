// Opening and closing the help file and its index for one display.
#include "runtime/help/help_store.h"
#include "runtime/platform/dos_files.h"
#include "wexlo.h"

namespace help {

namespace {

constexpr int index_mode = 4;     // an existing record file
constexpr int create_mode = 5;    // made when missing

// A compaction interrupted while the old help file stood aside leaves it
// under the aside name only: it goes back, whole, before anything else.
void restore_aside(const std::string &base)
{
    if (!platform::file_status(hlp_name(base)) && platform::file_status(aside_name(base)))
        platform::rename(aside_name(base), hlp_name(base));
}

bool reopen_index(const std::string &base)
{
    help_state &st = store();
    closef(st.ndx);
    st.ndx = -1;
    if (openf(ndx_name(base).c_str(), index_mode, ndx_reclen, &st.ndx) >= 0) return true;
    st.ndx = -1;
    st.hlp.close();
    errmsg("Unable to create help index file");
    return false;
}

bool create_index(const std::string &base)
{
    help_state &st = store();
    if (openf(ndx_name(base).c_str(), create_mode, ndx_reclen, &st.ndx) >= 0) return true;
    st.ndx = -1;
    st.hlp.close();
    errmsg("Unable to create help index file");
    return false;
}

// An index is kept when it is at least as new as the help file and holds its
// record 0; anything shorter could not even give the garbage count.
bool index_current(const std::string &base)
{
    const help_state &st = store();
    if (index_records(st.ndx) < 1) return false;
    const std::int64_t ndx_time = fsize(ndx_name(base));
    const std::int64_t hlp_time = fsize(hlp_name(base));
    return ndx_time >= 0 && hlp_time >= 0 && ndx_time >= hlp_time;
}

}

bool open_helpfiles(const std::string &base, int n)
{
    help_state &st = store();
    restore_aside(base);
    if (st.hlp.open(hlp_name(base))) {
        if (openf(ndx_name(base).c_str(), index_mode, ndx_reclen, &st.ndx) >= 0) {
            if (index_current(base)) return true;
            closef(st.ndx);
            platform::unlink(ndx_name(base));
        }
        st.ndx = -1;
        if (!create_index(base)) return false;
        build_help_index();
        return reopen_index(base);
    }

    if (!yesno(0, "Help message not found, Create it ?")) return false;
    if (!st.hlp.create(hlp_name(base))) {
        errmsg("Unable to create help file");
        return false;
    }
    platform::unlink(ndx_name(base));
    if (!create_index(base)) return false;
    put_index_rec(st.ndx, 0, {0, 0});
    if (!extend_help(n)) {
        help_cleanup();
        return false;
    }
    return reopen_index(base);
}

namespace {

// One empty message: its header, one empty line and the form feed, written
// before the index points at it.
bool append_empty(int number)
{
    help_state &st = store();
    const std::int64_t end = st.hlp.size();
    if (end < 0) return false;
    const ndxrec r{static_cast<std::int32_t>(end), 2};
    st.current = number;
    if (!write_hdr(r) || !write_help(r, "\n\f")) return false;
    put_index_rec(st.ndx, number, r);
    return true;
}

}

bool extend_help(int n)
{
    help_state &st = store();
    int i = index_records(st.ndx) - 1;
    if (i < 0) {
        put_index_rec(st.ndx, 0, {0, 0});
        i = 0;
    }
    st.setup = default_setup();
    while (i < n)
        if (!append_empty(++i)) return false;
    // A gap in the numbers gets its own empty message.
    return n < 1 || message_exists(n) || append_empty(n);
}

void help_cleanup()
{
    help_state &st = store();
    st.hlp.close();
    closef(st.ndx);
    st.ndx = -1;
    closef(st.tdx);
    st.tdx = -1;
    if (!st.tdx_path.empty()) platform::unlink(st.tdx_path);
    st.tdx_path.clear();
    st.lines = st.line_recs = 0;
}

}
