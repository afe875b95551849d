// Message headers and texts in the .hlp file.
#include "runtime/help/help_scan.h"
#include "runtime/help/help_store.h"
#include "wexlo.h"

namespace help {

// Moves one message's header or text between the open .hlp file and memory, at the offset its
// index record gives. read_hdr loads the setup and current number of store(), and write_hdr later
// writes back whatever those hold at that moment. Each failure is shown with errmsg and returned
// as false.
bool read_hdr(ndxrec &record)
{
    help_state &st = store();
    if (record.offset >= st.hlp.size()) {
        errmsg("read_hdr() : help does not exist");
        return false;
    }
    if (!st.hlp.seek(record.offset)) {
        errmsg("read_hdr() : Seek failed (%d)", st.hlp.error());
        return false;
    }
    std::int64_t header = record.offset;
    // If no digit follows, the recorded offset is used as it stands. The correction reaches the
    // caller's record only; the index file is not changed here.
    if (!find_header(st.hlp, record.offset, header)) header = record.offset;
    record.offset = static_cast<std::int32_t>(header);
    if (!st.hlp.seek(header)) {
        errmsg("read_hdr() : Seek correction failed (%d)", st.hlp.error());
        return false;
    }
    std::string chars;
    for (int i = 0; i < header_len; ++i) {
        const int c = st.hlp.get();
        if (c < 0) {
            errmsg("read_hdr() : Read failed (%d)", st.hlp.error());
            return false;
        }
        chars += static_cast<char>(c);
    }
    decode_header(chars, st.setup, st.current);
    return true;
}

namespace {

bool put_header(const char *func, const ndxrec &record, int number)
{
    help_state &st = store();
    const helphdr h = encode_header(st.setup, number);
    if (!st.hlp.seek(record.offset)) {
        errmsg("%s : Seek failed (%d)", func, st.hlp.error());
        return false;
    }
    // Flushing at once makes a failed disk write show up here, under the name of the calling
    // function.
    if (!st.hlp.write(std::string_view(h.data(), h.size())) || !st.hlp.flush()) {
        errmsg("%s : Write failed (%d)", func, st.hlp.error());
        return false;
    }
    return true;
}

}

bool write_hdr(const ndxrec &record) { return put_header("write_hdr()", record, store().current); }

// The stored setup stays in the header, but the number becomes 0xffff, which build_help_index
// skips, so a rebuilt index does not point at this copy.
bool mark_hdr(const ndxrec &record) { return put_header("mark_hdr()", record, superseded); }

bool write_help(const ndxrec &record, std::string_view text)
{
    help_state &st = store();
    // The text starts right behind the 40-character header. Only text itself is written, so it
    // must bring its own closing form feed.
    if (!st.hlp.seek(static_cast<std::int64_t>(record.offset) + header_len)) {
        errmsg("write_help() : Seek failed (%d)", st.hlp.error());
        return false;
    }
    if (!st.hlp.write(text) || !st.hlp.flush()) {
        errmsg("write_help() : Write failed (%d)", st.hlp.error());
        return false;
    }
    return true;
}

}
