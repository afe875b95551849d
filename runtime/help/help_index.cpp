// The .ndx index: reading its records and rebuilding it from the help file.
#include "runtime/help/help_scan.h"
#include "runtime/help/help_store.h"
#include "wexlo.h"

#include <string>

namespace help {

ndxrec get_index_rec(int handle, int n)
{
    ndx_bytes b{};
    get_rec(handle, n, b.data());
    return decode_ndxrec(b);
}

void put_index_rec(int handle, int n, const ndxrec &r)
{
    const ndx_bytes b = encode_ndxrec(r);
    put_rec(handle, n, b.data());
}

int index_records(int handle) { return static_cast<int>(fdsize(handle) / ndx_reclen); }

bool message_exists(int n)
{
    const help_state &st = store();
    if (st.ndx < 0 || n < 1 || n >= index_records(st.ndx)) return false;
    return get_index_rec(st.ndx, n).length != 0;
}

bool read_index(int n)
{
    help_state &st = store();
    if (!message_exists(n)) return false;
    st.record = get_index_rec(st.ndx, n);
    return true;
}

bool build_help_index()
{
    help_state &st = store();
    infomsg("Building help index...");
    put_index_rec(st.ndx, 0, {0, 0});   // a rebuilt index forgets earlier garbage
    const std::int64_t end = st.hlp.size();
    std::int64_t offset = 0, header = 0;
    std::string chars;
    while (offset < end && find_header(st.hlp, offset, header)) {
        if (!st.hlp.seek(header)) break;
        for (int i = 0; i < header_len; ++i) {
            const int c = st.hlp.get();
            if (c < 0) break;
            chars += static_cast<char>(c);
        }
        if (chars.size() < static_cast<std::size_t>(header_len)) break;
        helpsetup ignored;
        int number = 0;
        decode_header(chars, ignored, number);
        chars.clear();
        std::string text;
        const bool ended = read_to_form_feed(st.hlp, text);
        // A text that runs into the end of the file gets no record; record 0
        // belongs to the garbage count, never to a message.
        if (ended && number != superseded && number != 0)
            put_index_rec(st.ndx, number, {static_cast<std::int32_t>(header), saturated(static_cast<std::int64_t>(text.size()) + 1)});
        if (!ended) break;
        offset = st.hlp.tell();
    }
    return true;
}

}
