// The document's state: the output chosen in its menu and where the page being
// drawn stands.
#pragma once
#include <string>

struct elemrec;

namespace designer {

struct doc_state {
    int printer_index = 0;        // into the printer names of "prtcap"
    int device_index = 0;         // into the device list; 0 is the file device
    std::string printer_name;     // empty: the built-in defaults
    std::string device_name = "File";
    std::string settings;         // serial settings; empty leaves a port as configured
    int page_no = 1;              // of the next page printed
    int row = 0;                  // current print row
    int page_lines = 66;          // of the page allocated for the loaded printer entry
    int list_no = 0;              // the list being printed
    const elemrec *cur_elem = nullptr;
    bool printed = false;         // anything printed for the current list
};

extern doc_state doc;

// The file device's name in the device list and on the disk.
inline constexpr const char *file_device = "File";

// The smallest page on which every fixed row of the sections lies: the
// header section writes down to row 44.
inline constexpr int min_page_lines = 44;

}
