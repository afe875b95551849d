// The controlling terminal: raw mode, and one restore routine for every way
// out, signals included.
#pragma once
#include <cstddef>
#include <string>

namespace platform {

// Saves the terminal's modes and switches it to raw mode; false when fd is no terminal.
bool console_enter_raw(int in_fd, int out_fd);
void console_reenter_raw();
// The bytes that turn off every mode the backend turned on (mouse reporting,
// keypad, cursor visibility and shape, attributes).
void console_set_restore_bytes(const std::string &bytes);
// Idempotent and async-signal-safe: writes the restore bytes, puts the saved
// modes back.
void console_restore();
bool console_is_raw();
// Whether fd writes to the terminal while the display owns it (raw mode on).
bool console_owns(int fd);
void console_write(const char *data, std::size_t n);
unsigned long console_bytes_written();
int console_in_fd();
// The terminal's rows and columns now (0 when it does not say), and whether it
// changed size since the last call.
void console_size(int &rows, int &cols);
bool console_resized();

// Restores the terminal on SIGTERM, SIGHUP, SIGINT, SIGQUIT and the crash
// signals, then lets the signal take its course.
void install_restore_handlers();
// The same for the four signals that end a run (without a terminal too):
// the terminal restored and the run's own files removed (run_files.h).
void install_leave_handlers();

}
