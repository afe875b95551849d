// Interrupt 14h function 03h: the status of a serial port, read from the modem
// lines of /dev/ttyS<port> (port 0 is COM1).
#pragma once
#include <cstdint>
#include <functional>

namespace platform {

namespace modem_status {
constexpr std::uint8_t clear_to_send = 0x10;
constexpr std::uint8_t data_set_ready = 0x20;
constexpr std::uint8_t ring = 0x40;
constexpr std::uint8_t carrier = 0x80;
}

// Line status << 8 | modem status. A port that cannot be read reports the
// time-out bit (0x8000) and no modem lines.
std::uint16_t bios_serial_status(int port);

// Tests: answers in place of the real ports (an empty function restores them).
void set_serial_status_source(std::function<std::uint16_t(int port)> source);

// The BIOS answers at once; a caller that polls a status waits this long
// between two reads instead of spinning.
void serial_poll_pause();

}
