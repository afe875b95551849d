// Compaction: the live copy of every message into new files, which then take
// the old files' names. Superseded copies have no index record and stay behind.
#include "runtime/help/help_scan.h"
#include "runtime/help/help_store.h"
#include "runtime/platform/dos_files.h"
#include "wexlo.h"

namespace help {

namespace {

// Work files of a compaction that was interrupted hold nothing worth keeping;
// they go before new ones are made, so no old record survives in them.
void remove_leftovers(const std::string &base)
{
    for (const std::string &name : {new_hlp_name(base), new_ndx_name(base), aside_name(base)})
        if (platform::file_status(name)) platform::unlink(name);
}

// Copies every message the old index knows into out and new_ndx; false when
// a write came back short.
bool copy_messages(text_file &out, int new_ndx)
{
    help_state &st = store();
    put_index_rec(new_ndx, 0, {0, 0});
    const int records = index_records(st.ndx);
    for (int n = 1; n < records; ++n) {
        const ndxrec old = get_index_rec(st.ndx, n);
        if (old.length == 0) {   // a gap stays a gap
            put_index_rec(new_ndx, n, {0, 0});
            continue;
        }
        std::int64_t header = old.offset;
        find_header(st.hlp, old.offset, header);
        if (!st.hlp.seek(header)) return false;
        std::string text;
        read_to_form_feed(st.hlp, text);
        const std::int64_t at = out.tell();
        text += form_feed;
        if (!out.write(text) || !out.flush()) return false;
        put_index_rec(new_ndx, n, {static_cast<std::int32_t>(at), old.length});
    }
    return true;
}

// The new files take the old names, each in one step, so the old help file is
// never gone before the new one holds its name. An index that could not follow
// is removed: the next display rebuilds it from the help file.
bool swap_in(const std::string &base)
{
    if (platform::replace_file(new_hlp_name(base), hlp_name(base)) < 0) return false;
    if (platform::replace_file(new_ndx_name(base), ndx_name(base)) < 0) platform::unlink(ndx_name(base));
    return true;
}

}

bool eat_garbage(const std::string &base)
{
    help_state &st = store();
    const int garbage = stored_length(get_index_rec(st.ndx, 0).length);
    // A saturated count says only that the garbage is at least that large:
    // enough to compact a file too long for a fifth of it to be counted.
    if (garbage < st.hlp.size() / 5 && garbage < max_length) return true;

    remove_leftovers(base);
    text_file out;
    if (!out.create(new_hlp_name(base))) return false;
    int new_ndx = -1;
    if (openf(new_ndx_name(base).c_str(), 5, ndx_reclen, &new_ndx) < 0) {
        out.close();
        platform::unlink(new_hlp_name(base));
        return false;
    }
    const bool copied = copy_messages(out, new_ndx);
    const bool closed = out.close();
    closef(new_ndx);
    if (!copied || !closed) {
        // The old files stay as they were; the display goes on with them.
        platform::unlink(new_hlp_name(base));
        platform::unlink(new_ndx_name(base));
        return false;
    }

    st.hlp.close();
    closef(st.ndx);
    st.ndx = -1;
    const bool swapped = swap_in(base);
    if (openf(ndx_name(base).c_str(), 4, ndx_reclen, &st.ndx) < 0) st.ndx = -1;
    lock_index(2);
    const bool reopened = st.hlp.open(hlp_name(base));
    // Without its index the help file still knows every message.
    if (reopened && st.ndx < 0 && openf(ndx_name(base).c_str(), 5, ndx_reclen, &st.ndx) >= 0) build_help_index();
    if (st.ndx < 0) st.ndx = -1;
    return swapped && reopened && st.ndx >= 0;
}

}
