// The help store: the .hlp file of messages, its .ndx index, the line index of
// the message on screen, and the operations the viewer builds on. Functions
// that can fail show their message in a box and return false; the caller ends
// the display.
#pragma once
#include "runtime/help/help_records.h"
#include "runtime/help/help_text_file.h"

#include <cstdint>
#include <string>

namespace help {

struct help_state {
    std::string base;          // the help files' path without extension; empty until open_help
    std::string files;         // the base of the files open for the display running now
    text_file hlp;             // the open .hlp file
    int ndx = -1;              // file-table handle of the .ndx file
    int current = 0;           // the current message number
    ndxrec record;             // its index record
    helpsetup setup;           // its window, loaded from its header
    int tdx = -1;              // file-table handle of the line index
    std::string tdx_path;
    int lines = 0;             // lines of the current message
    int line_recs = 0;         // line records written for it
    bool showing = false;      // a display is running
};

help_state &store();

std::string hlp_name(const std::string &base);
std::string ndx_name(const std::string &base);
// Compaction's work files, and the name the old help file steps aside to while
// the compacted one takes its place.
std::string new_hlp_name(const std::string &base);
std::string new_ndx_name(const std::string &base);
std::string aside_name(const std::string &base);

// Opens the .hlp and .ndx files of base, making or rebuilding what is missing
// or out of date; n is the message asked for when a new file is made.
bool open_helpfiles(const std::string &base, int n);
// Appends empty messages until message n exists.
bool extend_help(int n);
// Record n of an index or line index file through the file table.
ndxrec get_index_rec(int handle, int n);
void put_index_rec(int handle, int n, const ndxrec &r);
// Records the file holds.
int index_records(int handle);

// Message n has an index record; a record of length 0, a gap left in a
// hand-made file, describes no message.
bool message_exists(int n);
// Index record n into the current record; false when message n does not exist.
bool read_index(int n);
// Finds and decodes the header at the record's offset into the setup and the
// current message number, correcting the record's offset to the header found.
bool read_hdr(ndxrec &record);
bool write_hdr(const ndxrec &record);
bool mark_hdr(const ndxrec &record);
bool write_help(const ndxrec &record, std::string_view text);
bool build_help_index();
bool open_line_index();
bool build_help_ndxfile(int n);
// Line k of the line index (from 1) as stored: offset minus 40 and length;
// false when the index holds no such line.
bool read_line_rec(int k, linerec &line);
// The characters of line k without its newline, at most most of them; empty
// for a line the index does not hold.
std::string line_text(int k, int most);
// Writes the current message's text into the editor's new, empty work file,
// open as fd, and closes it.
bool helptofile(int fd);
bool filetohelp(const std::string &path);
bool eat_garbage(const std::string &base);
void help_cleanup();

// The modification time of a file, -1 after a message; the length of an open file.
std::int64_t fsize(const std::string &path);
std::int64_t fdsize(int handle);

// Locks on message n (1 read, 2 write, 0 free) and on the whole index (2
// take, 0 free). One program uses a help file at a time here, so a lock is
// granted whenever the message exists.
bool lock_help(int n, int mode);
bool lock_index(int mode);

}
