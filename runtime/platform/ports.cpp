/*
 * Answers a PC program's questions about its ports from the device nodes of the host: which ports
 * exist, how a serial line is set up, and what a print name opens. A DOS name passes through
 * dos_device to a kind and a port number, device_path makes a host path of these, and
 * open_print_output opens it or falls through to a disk file. While testing holds a value, the
 * port table, the serial set-up and the device paths come from it instead.
 */
#include "runtime/platform/ports.h"
#include "runtime/platform/dos_names.h"
#include "runtime/platform/serial_line.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// The addresses a PC BIOS finds its ports at, in table order.
constexpr port_words standard_addresses = {0x3F8, 0x2F8, 0x3E8, 0x2E8, 0x378, 0x278, 0x3BC};
constexpr int serial_ports = 4;
constexpr int parallel_ports = 3;

struct test_ports {
    port_words words;
    std::string device_dir;
    std::optional<serial_setup> last_setup;
};
// Empty means the real machine. Setting test ports replaces the whole value, so a set-up recorded
// earlier is gone.
std::optional<test_ports> testing;

std::string upper(std::string_view s)
{
    std::string out(s);
    for (char &c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

std::string lower(std::string_view s)
{
    std::string out(s);
    for (char &c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string serial_device(int port) { return "/dev/ttyS" + std::to_string(port); }
std::string parallel_device(int port) { return "/dev/lp" + std::to_string(port); }

bool exists(const std::string &path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

// A DOS device as (kind, port from 0): 'C' serial, 'L' parallel, 'N' the null
// device.
std::optional<std::pair<char, int>> dos_device(std::string_view dos_name)
{
    std::string name = upper(dos_name);
    if (!name.empty() && name.back() == ':') name.pop_back();
    if (name == "PRN") return std::pair('L', 0);
    if (name == "AUX") return std::pair('C', 0);
    if (name == "NUL") return std::pair('N', 0);
    // The lower bound keeps the port from going negative. COM4 gives port 3, which is below 4 and
    // passes; LPT4 also gives 3, which is not below 3, so it is no device.
    if (name.size() == 4 && name[3] >= '1') {
        const int port = name[3] - '1';
        if (name.starts_with("LPT") && port < parallel_ports) return std::pair('L', port);
        if (name.starts_with("COM") && port < serial_ports) return std::pair('C', port);
    }
    return std::nullopt;
}

int open_retrying(const std::string &path, int flags, mode_t mode = 0)
{
    int fd;
    do fd = ::open(path.c_str(), flags | O_CLOEXEC, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

}

port_words bios_port_words()
{
    if (testing) return testing->words;
    port_words words{};
    for (int n = 0; n < serial_ports; ++n)
        if (is_serial_line(serial_device(n), n)) words[n] = standard_addresses[n];
    // Parallel words follow the serial ones: /dev/lp0 fills words[4] with 0x378.
    for (int n = 0; n < parallel_ports; ++n)
        if (exists(parallel_device(n))) words[serial_ports + n] = standard_addresses[serial_ports + n];
    return words;
}

serial_settings decode_serial_params(std::uint8_t params)
{
    static constexpr int bauds[8] = {110, 150, 300, 600, 1200, 2400, 4800, 9600};
    serial_settings s{};
    // Example: 0xE3 has 7 in its top three bits for 9600 baud, no parity bits, a clear stop bit
    // for 1 and 3 in the low bits for 8 data bits.
    s.baud = bauds[params >> 5];
    // Parity counts only when 0x08 is set; 0x10 alone gives 'N' just as 0x00 does.
    s.parity = (params & 0x18) == 0x18 ? 'E' : (params & 0x18) == 0x08 ? 'O' : 'N';
    s.stop_bits = params & 0x04 ? 2 : 1;
    s.data_bits = 5 + (params & 0x03);
    return s;
}

std::uint16_t bios_serial_init(int port, std::uint8_t params)
{
    // Comes before the range check, so a test also sees a set-up asked for a port that does not
    // exist.
    if (testing) {
        testing->last_setup = serial_setup{port, params};
        return 0x6000;
    }
    // The BIOS leaves a port it does not have alone.
    if (port < 0 || port >= serial_ports || !is_serial_line(serial_device(port), port)) return 0x8000;
    return set_up_serial_line(serial_device(port), decode_serial_params(params));
}

std::optional<std::string> device_path(std::string_view dos_name)
{
    auto device = dos_device(dos_name);
    if (!device) return std::nullopt;
    auto [kind, port] = *device;
    if (kind == 'N') return std::string("/dev/null");
    if (testing) return testing->device_dir + "/" + lower(kind == 'C' ? "com" : "lpt") + std::to_string(port + 1);
    return kind == 'C' ? serial_device(port) : parallel_device(port);
}

int open_print_output(std::string_view name)
{
    if (auto device = device_path(name)) {
        // Not waiting for carrier here: the serial set-up that follows the
        // open decides whether modem lines count. A device is never created.
        int fd = open_retrying(*device, O_WRONLY | O_NOCTTY | O_NONBLOCK);
        // Non-blocking mode was for the open alone; with it cleared, writes to a slow device wait
        // instead of failing with EAGAIN.
        if (fd >= 0) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        return fd;
    }
    const std::string existing = resolve_existing(name);
    const std::string path = exists(existing) ? existing : resolve_new(name);
    // A link planted under the output's name would have the print output
    // truncate and overwrite whatever it points at.
    return open_retrying(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, 0666);
}

void set_test_ports(const port_words &words, const std::string &device_dir)
{
    testing = test_ports{words, device_dir, std::nullopt};
}

void clear_test_ports() { testing.reset(); }

std::optional<serial_setup> last_serial_setup()
{
    // Also empty while test ports are in place but no set-up has been asked for.
    return testing ? testing->last_setup : std::nullopt;
}

}
