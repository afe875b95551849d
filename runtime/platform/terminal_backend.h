// The terminal backend: video memory shown through terminfo and our escape
// writer, input decoded from the raw byte stream.
#pragma once
#include "runtime/platform/term_writer.h"

namespace platform {

// What the escape writer may use of the terminal terminfo was set up for.
term_caps terminal_caps();
// Takes the terminal (raw mode, keypad, mouse reporting) and makes it the
// backend; ends the program with a message when standard input is no terminal.
void start_terminal_backend(int in_fd = 0, int out_fd = 1);
// Pointer moves reported without a button held (xterm mode 1003) from now
// on, or no longer; nothing on a terminal without mouse reports.
void terminal_motion_reports(bool on);
// Bytes the terminal backend wrote, for the benchmarks.
unsigned long terminal_bytes_written();
// The terminal's picture is unknown: the next present repaints it whole.
void terminal_forget_picture();

}
