#include "designer/document/doc_output.h"
#include "designer/document/doc_state.h"
#include "runtime/print/capabilities.h"
#include "wexlo.h"

#include <vector>

namespace designer {

namespace {

// A page shorter than the sections' fixed rows would clip them and break
// pages before anything was printed on them: the loaded entry is given the
// smallest page that works.
void raise_short_page()
{
    if (print::entry_lines() >= min_page_lines) return;
    print::cap_table caps = print::loaded_caps();
    caps[print::cap::NUM_LINES] = std::string(1, static_cast<char>(min_page_lines));
    print::set_loaded_caps(std::move(caps));
}

}

int open_output()
{
    load_prtcap(doc.printer_name.c_str());
    raise_short_page();
    std::vector<char> name(doc.device_name.begin(), doc.device_name.end());
    name.push_back('\0');
    if (!open_outdev(name.data(), doc.settings.c_str())) {
        errmsg("Unable to open device.");
        return 0;
    }
    doc.page_lines = print::entry_lines();
    alloc_page(doc.page_lines, print::entry_cols());
    clear_page();
    return 1;
}

void close_output() { free_page(0); }

int doc_setup()
{
    const bool listed = list_printers() == 0 && printer_names.count > 0;
    if (!listed || doc.printer_index < 0 || doc.printer_index >= printer_names.count) doc.printer_index = 0;
    doc.printer_name = listed ? printer_names.name[doc.printer_index] : "";
    // The device index and the name go together: each command starts on the
    // file device.
    doc.device_index = 0;
    doc.device_name = file_device;
    doc.settings.clear();
    const int opened = open_output();
    if (opened) close_output();
    return opened;
}

}
