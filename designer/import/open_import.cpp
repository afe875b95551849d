// Choosing and opening the old definition: its header read and checked, the
// new header filled from it, and its driving table's template opened.
#include "designer/definition/def_state.h"
#include "designer/import/import.h"
#include "designer/import/import_state.h"
#include "model/records/old_version.h"
#include "model/records/text_field.h"
#include "model/records/tplrec.h"
#include "wexlo.h"

#include <algorithm>
#include <array>
#include <string>

namespace designer {

namespace {

constexpr int records_dir = 0;
constexpr int reports_dir = 2;

void fill_header(const rpt13_hdr &old, defhdr &h)
{
    // Starting from an empty defhdr keeps values of an earlier attempt out of the fields not set
    // below.
    h = defhdr{};
    set_text(h.designed_by, "1.3 Import");
    set_text(h.table, old.table);
    set_text(h.help_file, old.help_file);
    set_text(h.next_prog, old.next_prog);
    h.option1 = 0;
    h.option2 = 1;
    h.option3 = 1;
    set_text(h.count_text, "1");
    h.pages = 1;
    h.page_header = static_cast<std::int16_t>(old.page_header);
    h.labels = static_cast<std::int16_t>(old.labels);
}

int refuse(const std::string &file)
{
    // The files are closed before the message, and the 0 lets open_import return this call
    // directly.
    close_import();
    errmsg("Cannot access import file %s", file.c_str());
    return 0;
}

}

int open_import(const char *name)
{
    import_state &s = imp();
    // The picker can call again after a failed try, so handles still open are released before they
    // are overwritten.
    close_import();
    s.old_name = plain_name(name).substr(0, 10);
    const std::string file = s.old_name + ".rpt";
    if (s.old_name.empty() || openf(dir_path(file.c_str(), reports_dir), 3, rpt13_reclen, &s.old_fd) < 0) {
        return refuse(file);
    }

    std::array<std::uint8_t, rpt13_reclen> rec{};
    // A file shorter than its header is no definition.
    if (!read_old_rec(s.old_fd, 0, rec)) return refuse(file);
    const char *fault = decode(rec, s.old);
    // The version is tested before the decode fault, so a file of another version gets the message
    // naming that version even if decode also reported a fault.
    if (s.old.version != rpt13_version) {
        close_import();
        errmsg("Cannot import %s (version %s)", s.old_name.c_str(), version_text(s.old.version).c_str());
        return 0;
    }
    if (fault != nullptr) return refuse(file);
    // Records past the end of the file are not there to read.
    const long in_file = sizef(s.old_fd) / static_cast<long>(rpt13_reclen);
    // The count includes the header. In a file of 5 whole records, a header claiming 9 gives 5 and
    // one claiming 0 gives 1, which leaves open_xref_tpl no fields to read. Record 0 was read
    // above, so in_file is at least 1 and the bounds stay in order.
    s.old_records = static_cast<int>(std::clamp<long>(s.old.records, 1, in_file));

    fill_header(s.old, s.hdr);

    const std::string tpl = dir_path((s.old.table + ".tpl").c_str(), records_dir);
    std::array<std::uint8_t, tplrec_size> head{};
    // Record 0 is read only to prove that the template holds one whole record; its bytes are not
    // used.
    if (openf(tpl.c_str(), 3, static_cast<int>(tplrec_size), &s.tpl_fd) < 0 || !read_old_rec(s.tpl_fd, 0, head)) {
        close_import();
        errmsg("Cannot open TPL file %s", tpl.c_str());
        return 0;
    }
    return 1;
}

int pick_import()
{
    const std::string dir = dir_path("", reports_dir);
    for (;;) {
        std::array<char, 16> chosen{};
        if (pick_file(5, 10, 12, dir.c_str(), "*.rpt", chosen.data(), 99) != 0) return K_ESC;
        // A failed open has already shown its message, so the loop offers the picker again.
        if (open_import(chosen.data())) return 0;
    }
}

}
