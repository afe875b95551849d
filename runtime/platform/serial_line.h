// Serial lines behind the BIOS serial service: termios in place of the UART's
// registers.
#pragma once
#include "runtime/platform/ports.h"

#include <cstdint>
#include <string>

namespace platform {

// A tty node that has a UART behind it.
bool is_serial_line(const std::string &device, int line);
// Sets the line up raw with the settings; the BIOS status word, 0x8000 when
// the line cannot be opened or set.
std::uint16_t set_up_serial_line(const std::string &device, const serial_settings &settings);

}
