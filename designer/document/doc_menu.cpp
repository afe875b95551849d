/*
 * Runs the menu that prints the program document. The printer and device picked here are kept in
 * the shared doc state, so they apply to later prints and are offered again the next time.
 * Printing and the alignment check each open the output, write and close it, and do nothing more
 * if it cannot be opened. What is printed comes from the function that the current designer kind
 * supplies.
 */
#include "designer/document/doc_menu.h"
#include "designer/dialogs/framed_window.h"
#include "designer/document/device_list.h"
#include "designer/document/doc_output.h"
#include "designer/document/doc_state.h"
#include "model/definition/loaded_def.h"
#include "model/kind/designer_kind.h"
#include "wexlo.h"

namespace designer {

namespace {

// The values are the positions of the entries in doc_menu's items, so the two must be reordered
// together.
enum doc_choice { choose_printer, choose_device, print_report, check_alignment };

// Index 0 stands for the file device, the same pairing that doc_menu restores when the index is
// out of range.
bool file_device_chosen() { return doc.device_index == 0; }

void select_printer()
{
    if (list_printers() != 0 || printer_names.count == 0) {
        errmsg("No printer file found!  Using defaults ");
        return;
    }
    // At most 64 names are offered. An index kept from a longer list falls back to the first name,
    // so the selection starts on an existing entry.
    const int count = printer_names.count < 64 ? printer_names.count : 64;
    if (doc.printer_index >= count) doc.printer_index = 0;
    int no_match = -1;
    // choose_name counts from 1 and the stored index from 0, so a result of 3 is kept as 2.
    doc.printer_index = choose_name(printer_names.name, count, "Printer Selection", doc.printer_index, &no_match) - 1;
    doc.printer_name = printer_names.name[doc.printer_index];
}

void select_device(const device_list &devices)
{
    int no_match = -1;
    doc.device_index = choose_name(devices.names(), devices.size(), "Printer Selection", doc.device_index, &no_match) - 1;
    doc.device_name = devices.name(doc.device_index);
}

void print_document()
{
    if (!file_device_chosen())
        infomsg("Printing Report. Please Wait ...");
    else if (*kind().doc_status)
        infomsg("%s", kind().doc_status);
    if (!open_output()) return;
    if (kind().print_doc != nullptr) kind().print_doc();
    // Every page went to the device as it was printed; closing sends the rest.
    close_output();
    // Asked after the output is closed, so the viewer gets the finished file; output sent to a
    // printer is not offered.
    if (file_device_chosen() && yesno(237, "View Document") == 1) view_output(file_device, 80);
    cursor(OFF);
}

void check_paper()
{
    if (!open_output()) return;
    align_page(doc.page_lines, 80);
    close_output();
}

}

void doc_program()
{
    // Without a loaded definition there is nothing to document, so neither the setup nor the menu
    // is started.
    if (!(def_flags & def_loaded)) {
        errmsg("No Current Program Definition");
        return;
    }
    if (doc_setup()) doc_menu();
}

void doc_menu()
{
    keys_w(K_F1, help_prompt, K_CR, select_prompt, 0);
    const framed_window w(7, 30, 6, 23);
    const device_list devices;
    // The list may have changed since the last command: an index past its
    // end names no device.
    if (doc.device_index >= devices.size()) {
        doc.device_index = 0;
        doc.device_name = file_device;
    }
    static char printer[] = "seLect printer       ";
    static char device[] = "select Device        ";
    static char report[] = "Print the report     ";
    static char alignment[] = "Check paper alignment";
    const choice_item items[] = {
        {2, 2, printer}, {3, 2, device}, {4, 2, report}, {5, 2, alignment}, {NORMAL, REVVID, nullptr}};
    // The bar starts on the print entry, and each later round starts on the entry last chosen. A
    // result that is none of the four commands leaves the menu.
    int chosen = print_report;
    for (;;) {
        chosen = choice_bar(items, chosen, 236);
        switch (chosen) {
        case choose_printer: select_printer(); break;
        case choose_device: select_device(devices); break;
        case print_report: print_document(); break;
        case check_alignment: check_paper(); break;
        default: return;
        }
    }
}

}
