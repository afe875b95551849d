// Opening an old batch definition: its header read and checked, the new
// header built from it, and its driving table's template opened.
#include "batch/import/batch_import.h"
#include "designer/definition/def_state.h"
#include "designer/import/import_state.h"
#include "model/records/old_version.h"
#include "model/records/text_field.h"
#include "model/records/tplrec.h"
#include "wexlo.h"

#include <algorithm>
#include <array>

namespace batch {

namespace {

constexpr int records_dir = 0;
constexpr int batches_dir = 4;

// Closes whatever is open before the message and returns 0, so open_import can return this result
// directly.
int refuse(const std::string &path)
{
    close_upd_import();
    errmsg("Cannot access import file %s", path.c_str());
    return 0;
}

}

// One static state, created on the first call, is shared by opening, loading and closing, so only
// one import can run at a time.
upd_import_state &upd_imp()
{
    static upd_import_state s;
    return s;
}

void close_upd_import()
{
    upd_import_state &s = upd_imp();
    if (s.old_fd >= 0) closef(s.old_fd);
    if (s.tpl_fd >= 0) closef(s.tpl_fd);
    // With -1 stored, a second call closes nothing; the names, counts and headers stay readable.
    s.old_fd = s.tpl_fd = -1;
}

void init_import_hdr(const upd13_hdr &old, defhdr &h)
{
    // The reset drops anything left from an earlier import before the few old values and the fixed
    // ones are set.
    h = defhdr{};
    set_text(h.designed_by, "1.3 Import");
    set_text(h.table, old.table[0]);
    set_text(h.help_file, old.help_file);
    set_text(h.next_prog, old.next_prog);
    h.option1 = 0;
    h.option2 = 1;
    h.option3 = 1;
    set_text(h.count_text, "1");
    h.full_screen = 1;
    h.pages = 1;
}

int old_link_kind(const std::string &table)
{
    const upd13_hdr &h = upd_imp().old;
    int kind = 0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(h.tables); ++i) {
        if (h.table[i] != table) continue;
        // The loop does not stop at a match: a table listed first with 'R' and again with 'O'
        // gives 3, not 1. Letters other than A, O and R give 2.
        kind = h.letter[i] == 'A' ? 4 : h.letter[i] == 'O' ? 3 : h.letter[i] == 'R' ? 1 : 2;
    }
    return kind;
}

// The order matters: the old header names the driving table, so it must be decoded before the
// template can be opened. On success both files stay open for load_import, which closes them.
int open_import(const char *name)
{
    upd_import_state &s = upd_imp();
    close_upd_import();
    s.old_name = designer::plain_name(name).substr(0, 10);
    const std::string path = dir_path((s.old_name + ".upd").c_str(), batches_dir);
    if (s.old_name.empty() || openf(path.c_str(), 3, static_cast<int>(upd13_reclen), &s.old_fd) < 0)
        return refuse(path);

    std::array<std::uint8_t, upd13_reclen> rec{};
    if (!designer::read_old_rec(s.old_fd, 0, rec)) return refuse(path);
    s.old = upd13_hdr{};
    const char *fault = decode(rec, s.old);
    // The version is tested before the decode fault, so a file of another version is reported as
    // such even if decoding also failed.
    if (s.old.version != upd13_version) {
        close_upd_import();
        errmsg("Cannot import %s (version %s)", s.old_name.c_str(), version_text(s.old.version).c_str());
        return 0;
    }
    if (fault != nullptr) {
        close_upd_import();
        errmsg("Cannot import %s (%s)", s.old_name.c_str(), fault);
        return 0;
    }
    // A count past the file's end would read records that are not there.
    s.old_records = static_cast<int>(std::min<long>(s.old.records, sizef(s.old_fd) / static_cast<long>(upd13_reclen)));
    init_import_hdr(s.old, s.hdr);
    s.row = 1;

    const std::string tpl = dir_path((s.old.table[0] + ".tpl").c_str(), records_dir);
    std::array<std::uint8_t, tplrec_size> head{};
    if (openf(tpl.c_str(), 3, static_cast<int>(tplrec_size), &s.tpl_fd) < 0 ||
        !designer::read_old_rec(s.tpl_fd, 0, head)) {
        close_upd_import();
        errmsg("Cannot open TPL file %s", tpl.c_str());
        return 0;
    }
    // The same limit as for the old definition: a header count of 30 with 20 whole records in the
    // file gives 20, and place_field searches records 1 to 19.
    s.tpl_count = static_cast<int>(std::min<long>(tpl_records(head), sizef(s.tpl_fd) / static_cast<long>(tplrec_size)));
    return 1;
}

}
