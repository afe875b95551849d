/*
 * Reads a port's modem lines through a descriptor opened for that one question and maps them to
 * the BIOS bits. An installed source replaces all of this, the port check included.
 */
#include "runtime/platform/serial_status.h"

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <thread>
#include <unistd.h>

namespace platform {

namespace {
std::function<std::uint16_t(int)> &source()
{
    // Built on first use, so it is ready even for a call made during static initialisation.
    static std::function<std::uint16_t(int)> s;
    return s;
}

constexpr std::uint16_t time_out = 0x8000;
}

std::uint16_t bios_serial_status(int port)
{
    if (source()) return source()(port);
    if (port < 0 || port > 3) return time_out;
    char path[16];
    std::snprintf(path, sizeof path, "/dev/ttyS%d", port);
    // The print output holds the port open, so this second descriptor changes
    // none of its lines when it opens or closes.
    const int fd = ::open(path, O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return time_out;
    int lines = 0;
    const bool read_ok = ::ioctl(fd, TIOCMGET, &lines) == 0;
    ::close(fd);
    if (!read_ok) return time_out;
    // Fills only the low byte of the result, so the line status half stays 0: CTS and DSR raised
    // together return 0x0030.
    std::uint8_t modem = 0;
    if (lines & TIOCM_CTS) modem |= modem_status::clear_to_send;
    if (lines & TIOCM_DSR) modem |= modem_status::data_set_ready;
    if (lines & TIOCM_RNG) modem |= modem_status::ring;
    if (lines & TIOCM_CAR) modem |= modem_status::carrier;
    return modem;
}

void set_serial_status_source(std::function<std::uint16_t(int port)> s) { source() = std::move(s); }

void serial_poll_pause() { std::this_thread::sleep_for(std::chrono::milliseconds(20)); }

}
