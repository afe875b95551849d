// Until the input decoder lands, the terminal backend only refuses to start.
#include "platform/terminal_backend.h"
#include "platform/console.h"

#include <cstdio>
#include <cstdlib>

namespace platform {
void start_terminal_backend()
{
    std::fputs("This program needs a terminal.\n", stderr);
    std::exit(1);
}
unsigned long terminal_bytes_written() { return console_bytes_written(); }
}
