#include "runtime/platform/serial_line.h"

#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <linux/serial.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr std::uint16_t time_out = 0x8000;
// Transmitter holding register and shift register empty: a line ready to send.
constexpr std::uint16_t line_ready = 0x6000;

// Opening must not make the line the controlling terminal, nor wait for
// carrier.
int open_line(const std::string &device)
{
    int fd;
    do fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    return fd;
}

speed_t speed_of(int baud)
{
    switch (baud) {
    case 150: return B150;
    case 300: return B300;
    case 600: return B600;
    case 1200: return B1200;
    case 2400: return B2400;
    case 4800: return B4800;
    case 9600: return B9600;
    default: return B110;
    }
}

tcflag_t size_of(int data_bits)
{
    switch (data_bits) {
    case 6: return CS6;
    case 7: return CS7;
    case 8: return CS8;
    default: return CS5;
    }
}

std::uint16_t modem_lines(int fd)
{
    int bits = 0;
    if (::ioctl(fd, TIOCMGET, &bits) < 0) return 0;
    std::uint16_t status = 0;
    if (bits & TIOCM_CTS) status |= 0x10;
    if (bits & TIOCM_DSR) status |= 0x20;
    if (bits & TIOCM_RNG) status |= 0x40;
    if (bits & TIOCM_CD) status |= 0x80;
    return status;
}

}

bool is_serial_line(const std::string &device, int line)
{
    struct stat st;
    if (::stat(device.c_str(), &st) < 0 || !S_ISCHR(st.st_mode)) return false;
    // The driver makes a node for every slot; only a slot with a UART is a port.
    std::ifstream type("/sys/class/tty/ttyS" + std::to_string(line) + "/type");
    int uart = 0;
    if (type >> uart) return uart != 0;
    int fd = open_line(device);
    if (fd < 0) return false;
    serial_struct info{};
    bool real = ::ioctl(fd, TIOCGSERIAL, &info) == 0 && info.type != PORT_UNKNOWN;
    ::close(fd);
    return real;
}

// The BIOS set-up knows no flow control and sends bytes as they are: a raw
// line, output unprocessed, the receiver on and modem lines ignored for open.
std::uint16_t set_up_serial_line(const std::string &device, const serial_settings &settings)
{
    int fd = open_line(device);
    if (fd < 0) return time_out;
    termios t{};
    if (::tcgetattr(fd, &t) < 0) {
        ::close(fd);
        return time_out;
    }
    ::cfmakeraw(&t);
    t.c_cflag &= ~(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
    t.c_cflag |= size_of(settings.data_bits) | CREAD | CLOCAL;
    if (settings.parity != 'N') t.c_cflag |= PARENB;
    if (settings.parity == 'O') t.c_cflag |= PARODD;
    if (settings.stop_bits == 2) t.c_cflag |= CSTOPB;
    t.c_iflag &= ~(IXON | IXOFF | IXANY);
    ::cfsetispeed(&t, speed_of(settings.baud));
    ::cfsetospeed(&t, speed_of(settings.baud));
    std::uint16_t status = ::tcsetattr(fd, TCSANOW, &t) == 0 ? line_ready | modem_lines(fd) : time_out;
    ::close(fd);
    return status;
}

}
