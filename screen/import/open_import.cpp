// Opening an old screen definition: its header read and checked, the new
// header built from it, and its table's template opened.
#include "designer/definition/def_state.h"
#include "designer/import/import_state.h"
#include "model/records/old_version.h"
#include "model/records/text_field.h"
#include "model/records/tplrec.h"
#include "screen/import/scr_import.h"
#include "wexlo.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace screen {

namespace {

constexpr int records_dir = 0;
constexpr int screens_dir = 1;

int refuse(const std::string &path)
{
    close_scr_import();
    errmsg("Cannot access import file %s", path.c_str());
    return 0;
}

}

scr_import_state &scr_imp()
{
    static scr_import_state s;
    return s;
}

void close_scr_import()
{
    scr_import_state &s = scr_imp();
    if (s.old_fd >= 0) closef(s.old_fd);
    if (s.tpl_fd >= 0) closef(s.tpl_fd);
    s.old_fd = s.tpl_fd = -1;
}

void init_import_hdr(const scr13_hdr &old, defhdr &h)
{
    h = defhdr{};
    // Records is a two-character text: a count past the designer's bound
    // would not fit it, nor any screen.
    const int records = std::clamp(old.records, 1, w_ncols - 4);
    char count[16];
    std::snprintf(count, sizeof count, "%2d", records);
    set_text(h.count_text, count);
    set_text(h.designed_by, "1.3 Import");
    set_text(h.table, old.table);
    set_text(h.help_file, old.help_file);
    set_text(h.next_prog, old.next_prog);
    h.pages = static_cast<std::int16_t>(old.screens);
    h.option2 = 1;   // Query Boxes
    h.option1 = 0;   // Auto Update
    h.option3 = 1;   // I/O Messages
    h.full_screen = 0;
}

int open_import(const char *name)
{
    scr_import_state &s = scr_imp();
    close_scr_import();
    s.old_name = designer::plain_name(name).substr(0, 10);
    const std::string path = dir_path((s.old_name + ".scr").c_str(), screens_dir);
    if (s.old_name.empty() || openf(path.c_str(), 3, scr13_reclen, &s.old_fd) < 0) return refuse(path);

    std::array<std::uint8_t, scr13_reclen> rec{};
    if (!designer::read_old_rec(s.old_fd, 0, rec)) return refuse(path);
    const char *fault = decode(rec, s.old);
    if (s.old.version != scr13_version) {
        close_scr_import();
        errmsg("Cannot import %s (version %s)", s.old_name.c_str(), version_text(s.old.version).c_str());
        return 0;
    }
    if (fault != nullptr) return refuse(path);
    init_import_hdr(s.old, s.hdr);

    const std::string tpl = dir_path((s.old.table + ".tpl").c_str(), records_dir);
    std::array<std::uint8_t, tplrec_size> head{};
    if (openf(tpl.c_str(), 3, static_cast<int>(tplrec_size), &s.tpl_fd) < 0 ||
        !designer::read_old_rec(s.tpl_fd, 0, head)) {
        close_scr_import();
        errmsg("Cannot open TPL file %s", tpl.c_str());
        return 0;
    }
    // Records past the template's end are not there to read.
    s.tpl_count = static_cast<int>(std::min<long>(tpl_records(head), sizef(s.tpl_fd) / static_cast<long>(tplrec_size)));
    return 1;
}

}
