// The PC's printer ports: the BIOS data area's port table, the BIOS serial
// service, and the DOS device names a print output is opened under.
//
// A parallel port n (1-3) is listed when /dev/lp(n-1) exists, a serial port n
// (1-4) when /dev/ttyS(n-1) is a real serial line (a UART, not an empty slot
// of the driver). LPTn and PRN, COMn and AUX, and NUL reach those devices;
// any other name is a disk file, created or emptied ("File" of the device list
// is one in the current directory).
#pragma once
#include "runtime/platform/serial_status.h"
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// 0040:0000: four serial port words, then three parallel ones; 0 for none.
using port_words = std::array<std::uint16_t, 7>;
port_words bios_port_words();

// What a serial parameter byte of interrupt 14h function 0 asks for.
struct serial_settings {
    int baud;        // 110 ... 9600
    int data_bits;   // 5 ... 8
    char parity;     // 'N', 'O' or 'E'
    int stop_bits;   // 1 or 2
};
serial_settings decode_serial_params(std::uint8_t params);

// Interrupt 14h function 0: sets serial port (0 is COM1) up from the parameter
// byte. Returns the status word (line status high, modem status low); a port
// that is missing or cannot be set up reports a time-out (0x8000).
std::uint16_t bios_serial_init(int port, std::uint8_t params);
// Serial port status (interrupt 14h function 03h): platform/serial_status.h.

// The host path of a DOS device name (LPT1 ... LPT3, PRN, COM1 ... COM4, AUX,
// NUL, with or without a trailing ':'); nothing for any other name.
std::optional<std::string> device_path(std::string_view dos_name);

// Opens name for writing a print output: a device as it is, any other name as
// a disk file, created or truncated, never through a symbolic link. Close-on-exec; -1 on failure. The
// descriptor is written and closed with the file services of dos_files.h.
int open_print_output(std::string_view name);

// Tests: a port table of their own, with every device a file of that name in
// lower case in device_dir ("lpt1", "com2"), and a serial set-up that is only
// recorded. Stays until clear_test_ports().
void set_test_ports(const port_words &words, const std::string &device_dir);
void clear_test_ports();
struct serial_setup {
    int port;
    std::uint8_t params;
};
// The last set-up asked for while the test ports are in place.
std::optional<serial_setup> last_serial_setup();

}
