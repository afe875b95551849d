// The page store: the page work file, which holds every page of the open
// layout (page_file.h) while the designer runs, read and written one page
// pair at a time through the file table. The canvas's page_fd is its handle.
#pragma once
#include "model/records/defhdr.h"

#include <cstdint>
#include <string>

struct page_store {
    std::string work_path;          // the page work file, in the definition directory
    std::int32_t image_pos = 0;     // byte offset of the input screen image
    int screen_rows = 24;           // the screen as the window system counts it
    int screen_cols = 80;
};

extern page_store pstore;

// What the page store calls in the parts built on it; any may be left null.
struct page_hooks {
    void (*draw_elems)() = nullptr;            // element images over the painter window
    void (*erase_elems)() = nullptr;           // the element images taken off it again
    void (*save_elem_positions)() = nullptr;   // the element positions of an undo point
    void (*swap_elem_positions)() = nullptr;   // exchanged with the saved ones (undo)
    void (*fill_page)() = nullptr;             // an import's layout page, in place of blanks
    void (*open_failed)() = nullptr;           // File eXit, once the work file failed to open
};

extern page_hooks page_calls;

inline constexpr const char *msg_no_work_file = "ERROR - Failure to Create Text File";

// The page work file open with the plane size as record length (opened again
// when it was open with another). When it cannot be opened: the message, the
// open_failed hook, and false.
bool open_work();
// The same without a message: the handle, or -1.
int open_work_file();
void close_work();
// The page work file made afresh and empty under work_path, exclusively: a
// file of that name that this run did not make (another designer's, or a
// planted link) is never replaced. The descriptor (closed by the caller), or -1.
int make_work_file();

// The canvas filled once (blank, or by fill_page) and written as pages
// from .. to - 1.
void write_pages(int from, int to);
// The current page's planes to records 2p and 2p + 1, then the element images.
void save_page();
// Records 2p and 2p + 1 into the page pair; the first load after the copies
// were made primes the undo copy (with the element positions) and the save copy.
void load_page();
// A blank page after the header's last one; the header counts it.
void add_page(defhdr &hdr);

// Pair n = 0..3 is page n; any n above 3 is the input screen image at
// image_pos. 0 when done; -1 when the work file would not open, or when the
// image does not fit the page pair.
int get_page_pair(int n);
int put_page_pair(int n);
