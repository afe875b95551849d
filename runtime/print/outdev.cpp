// Opening the output: a disk file or a device, and a serial port set up
// through the BIOS.
#include "runtime/print/outdev.h"
#include "runtime/print/page_state.h"
#include "runtime/platform/ports.h"
#include "wexlo.h"

#include <cstdlib>
#include <cstring>

namespace print {

// Baud rate, parity, data bits, stop bits; a missing or unknown part takes the
// lowest setting (110 baud, no parity, five data bits, one stop bit).
std::uint8_t serial_params(const char *settings)
{
    if (settings == nullptr) settings = "";
    const char *p = settings;
    long baud = 0;
    while (*p >= '0' && *p <= '9') {
        if (baud < 100000) baud = baud * 10 + (*p - '0');
        ++p;
    }
    static constexpr long rates[] = {150, 300, 600, 1200, 2400, 4800, 9600};
    std::uint8_t params = 0;
    for (int code = 0; code < 7; ++code)
        if (baud == rates[code]) params = static_cast<std::uint8_t>((code + 1) << 5);
    // Each later part is one character; the end of the text stops the reading.
    const char parity = *p;
    if (*p) ++p;
    const char data = *p;
    if (*p) ++p;
    const char stop = *p;
    if (parity == 'E' || parity == 'e') params |= 0x18;
    else if (parity == 'O' || parity == 'o') params |= 0x08;
    if (data == '7') params |= 0x02;
    else if (data == '8') params |= 0x03;
    if (stop == '2') params |= 0x04;
    return params;
}

}

extern "C" int open_outdev(char *name, const char *settings)
{
    if (name == nullptr) return 0;
    const int fd = platform::open_print_output(name);
    if (fd < 0) return 0;
    // A second output replaces the first, which is closed.
    print::output().reset();
    print::output().emplace(fd);
    for (char *c = name; *c; ++c)
        if (*c >= 'a' && *c <= 'z') *c = static_cast<char>(*c - 'a' + 'A');
    if (std::strncmp(name, "COM", 3) == 0) {
        const int port = name[3] - '1';
        print::set_printer_port(port);
        // No settings leave the line as it is configured: a parameter byte of
        // 0 would set it to 110 baud and five data bits.
        if (settings != nullptr && *settings != '\0') platform::bios_serial_init(port, print::serial_params(settings));
    }
    return 1;
}
