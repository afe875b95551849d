// The line index "%04X.tdx": where each line of the message on screen starts.
#include "runtime/filetab/file_table.h"
#include "runtime/help/help_scan.h"
#include "runtime/help/help_store.h"
#include "runtime/platform/dos_files.h"
#include "runtime/platform/programs.h"
#include "runtime/platform/run_files.h"
#include "wexlo.h"

#include <cstdio>
#include <random>

namespace help {

namespace {

// DOS named the file after the program's PSP segment, a number no other
// running program has. A number drawn once per run stands in for it; a name
// some other program holds already makes it draw again.
unsigned &segment()
{
    static unsigned seg = std::random_device{}() & 0xFFFF;
    return seg;
}

std::string line_index_path()
{
    std::string dir;
    if (auto tmp = platform::env_value("TMP"); tmp && !tmp->empty()) {
        dir = *tmp;
        if (dir.back() != '/' && dir.back() != '\\') dir += '/';
    }
    char name[16];
    std::snprintf(name, sizeof name, "%04X.tdx", segment());
    return dir + name;
}

}

bool open_line_index()
{
    help_state &st = store();
    closef(st.tdx);
    st.tdx = -1;
    if (!st.tdx_path.empty()) platform::unlink(st.tdx_path);
    st.tdx_path.clear();
    // Created exclusively and used through the descriptor that made it, never
    // opened again by name: a file or link planted under the name in a shared
    // directory is never written to.
    for (int attempt = 0; attempt < 64; ++attempt) {
        const std::string path = line_index_path();
        const int fd = platform::create_new(path);
        if (fd >= 0) {
            platform::note_run_file(path);
            st.tdx = filetab::take_open_file(path.c_str(), fd, 4, ndx_reclen);
            st.tdx_path = path;
            return true;
        }
        if (platform::dos_error() != platform::dos_err::file_exists) return false;
        segment() = (segment() + 1 + (std::random_device{}() & 0xFFF)) & 0xFFFF;
    }
    return false;
}

bool build_help_ndxfile(int n)
{
    help_state &st = store();
    if (!read_index(n)) {
        errmsg("build_help_ndxfile(): read_index failed");
        return false;
    }
    if (st.tdx < 0) return false;
    // The text follows the header where it really starts, as read_hdr finds it.
    std::int64_t header = 0;
    if (find_header(st.hlp, st.record.offset, header)) st.record.offset = static_cast<std::int32_t>(header);
    const ndxrec &r = st.record;
    if (!st.hlp.seek(static_cast<std::int64_t>(r.offset) + header_len)) {
        errmsg("build_help_ndxfile(): fseek failed");
        return false;
    }
    put_index_rec(st.tdx, 0, {r.offset, 0});
    st.lines = st.line_recs = 0;
    // A saturated (or wrapped, negative) length only says the text is long:
    // the form feed ends it then.
    const bool bounded = r.length > 0 && r.length < max_length;
    std::int64_t start = st.hlp.tell(), read = 0, count = 0;
    bool at_form_feed = false;
    while (!bounded || read < r.length) {
        const int c = st.hlp.get();
        if (c < 0) break;
        ++read;
        if (c == '\f') {
            at_form_feed = true;
            break;
        }
        ++count;
        if (c == '\n') {
            put_index_rec(st.tdx, ++st.line_recs, {static_cast<std::int32_t>(start - header_len), saturated(count)});
            ++st.lines;
            start = st.hlp.tell();
            count = 0;
        }
    }
    // The last line, unfinished: also when a form feed ends it, so that a text
    // without a newline before its form feed still shows its last line.
    if (!at_form_feed || count > 0)
        put_index_rec(st.tdx, ++st.line_recs, {static_cast<std::int32_t>(start - header_len), saturated(count)});
    ++st.lines;
    return true;
}

bool read_line_rec(int k, linerec &line)
{
    const help_state &st = store();
    if (st.tdx < 0 || k < 1 || k > st.line_recs || k >= index_records(st.tdx)) return false;
    line = get_index_rec(st.tdx, k);
    return true;
}

}

namespace help {

std::string line_text(int k, int most)
{
    help_state &st = store();
    linerec line;
    std::string text;
    if (!read_line_rec(k, line) || !st.hlp.seek(static_cast<std::int64_t>(line.offset) + header_len)) return text;
    const bool bounded = line.length >= 0 && line.length < max_length;
    while (static_cast<int>(text.size()) < most && (!bounded || static_cast<int>(text.size()) < line.length)) {
        const int c = st.hlp.get();
        if (c < 0 || c == '\n' || c == '\f') break;
        text += static_cast<char>(c);
    }
    return text;
}

}
