// A message's text out to a text file for the editor, and back in.
#include "runtime/help/help_scan.h"
#include "runtime/help/help_store.h"
#include "runtime/platform/dos_files.h"
#include "wexlo.h"

namespace help {

// The work file is written through the descriptor that created it: opening it
// again by name would follow a link planted there in between.
bool helptofile(int fd)
{
    help_state &st = store();
    text_file out;
    if (fd < 0) {
        errmsg("helptofile(): can not open text file");
        return false;
    }
    out.adopt(fd);
    if (!read_index(st.current) || st.record.length == 0 ||
        !st.hlp.seek(static_cast<std::int64_t>(st.record.offset) + header_len)) {
        out.close();
        return false;
    }
    std::string text;
    read_to_form_feed(st.hlp, text);
    // A text that did not reach the file whole must not go to the editor,
    // which would bring it back as the message.
    const bool written = out.write(text);
    return out.close() && written;
}

bool filetohelp(const std::string &path)
{
    help_state &st = store();
    text_file in;
    if (!in.open(path)) {
        errmsg("filetohelp(): can not open text file");
        return false;
    }
    // The text ends at its first form feed: anything after it could later be
    // taken for the header of a message.
    std::string text;
    read_to_form_feed(in, text);
    in.close();

    const int n = st.current;
    const bool had_copy = read_index(n);
    ndxrec old = st.record;
    // The old header is marked where it really starts, past anything between
    // the offset and its first digit.
    std::int64_t header = 0;
    if (had_copy && find_header(st.hlp, old.offset, header)) old.offset = static_cast<std::int32_t>(header);

    // The new copy goes to the end of the file whole before anything refers
    // to it; only then is the old copy retired.
    const std::int64_t end = st.hlp.size();
    if (end < 0) return false;
    const ndxrec fresh{static_cast<std::int32_t>(end), saturated(static_cast<std::int64_t>(text.size()) + 1)};
    if (!write_hdr(fresh)) {
        errmsg("filetohelp(): can't write to index file");
        return false;
    }
    text += '\f';
    if (!write_help(fresh, text)) return false;
    put_index_rec(st.ndx, n, fresh);
    st.record = fresh;
    if (had_copy) {
        if (!mark_hdr(old)) return false;
        ndxrec head = get_index_rec(st.ndx, 0);
        head.length = saturated(static_cast<std::int64_t>(stored_length(head.length)) + stored_length(old.length));
        put_index_rec(st.ndx, 0, head);
    }

    lock_help(n, 0);
    lock_index(2);
    const bool compacted = eat_garbage(st.files);
    lock_index(0);
    if (!compacted) {
        errmsg("filetohelp(): got FALSE from eat_garbage()");
        return false;
    }
    lock_help(n, 2);
    if (!open_line_index() || !build_help_ndxfile(n)) {
        errmsg("filetohelp(): build_help_ndxfile failed");
        return false;
    }
    return true;
}

}
