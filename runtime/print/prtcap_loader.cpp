// Finding "prtcap" along PATH and loading its entries.
#include "runtime/print/capabilities.h"
#include "runtime/paths/find_path.h"
#include "runtime/platform/dos_files.h"
#include "runtime/platform/error_stream.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

extern "C" {
struct printer_list printer_names;
}

namespace print {

namespace {

// The whole file, or nothing when it cannot be found or opened.
std::optional<std::string> read_prtcap()
{
    platform::file_handle fd(platform::open_existing(paths::find_path("prtcap", ""), platform::file_access::read));
    if (!fd) return std::nullopt;
    std::string text;
    char block[4096];
    long n;
    while ((n = platform::read(fd.get(), block, sizeof block)) > 0) text.append(block, static_cast<std::size_t>(n));
    // A read error gives nothing at all, so a partly read file is not taken for the whole one.
    if (n < 0) return std::nullopt;
    return text;
}

}

void forget_printer_names()
{
    // The names are heap copies owned by the list. Resetting the count afterwards lets
    // list_printers read the file again.
    for (int i = 0; i < printer_names.count; ++i) std::free(printer_names.name[i]);
    printer_names = {};
}

}

extern "C" int list_printers(void)
{
    // A filled list is kept as it is; an empty one is read again on the next call.
    if (printer_names.count > 0) return 0;
    auto text = print::read_prtcap();
    if (!text) return -1;
    for (const std::string &name : print::entry_names(*text, MAX_PRINTERS))
        printer_names.name[printer_names.count++] = save_str(name.c_str());
    return 0;
}

extern "C" void load_prtcap(const char *name)
{
    // The defaults go in first, so a call without a name ends with them and nothing of the
    // previous entry remains.
    print::set_loaded_caps(print::default_caps());
    if (name == nullptr || *name == '\0') return;
    auto text = print::read_prtcap();
    if (!text) fatal("Unable to get member %s from prtcap\n", name);
    // The entry is read over fresh defaults and installed only once its status is loaded.
    auto entry = print::read_entry(*text, name, print::default_caps());
    // Reported before the status is looked at, so the warnings of an entry cut off by the end of
    // the file still appear.
    for (const std::string &warning : entry.warnings) platform::report_error(warning);
    switch (entry.result) {
    case print::entry_result::status::missing: fatal("Unable to get member %s from prtcap\n", name);
    case print::entry_result::status::unexpected_eof: fatal("Unexpected EOF\n");
    case print::entry_result::status::loaded: break;
    }
    print::set_loaded_caps(std::move(entry.caps));
}
