/*
 * Switches the terminal to raw mode and puts it back on normal exit or on a signal.
 * console_enter_raw saves the modes and descriptors that the other functions rely on, and
 * raw_active tells whether there is anything to restore. The restore bytes have to be set
 * beforehand, because the signal path just writes what is already stored.
 */
#include "runtime/platform/console.h"
#include "runtime/platform/run_files.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace platform {

namespace {
termios saved{};
volatile std::sig_atomic_t raw_active = 0;
int in_fd = -1, out_fd = -1;
// Fixed storage: the signal path may not allocate.
char restore_bytes[256];
std::size_t restore_len = 0;
unsigned long bytes_out = 0;

// Continues after partial writes and interruptions; on another error the rest is dropped without a
// report.
void write_all(int fd, const char *p, std::size_t n)
{
    while (n > 0) {
        ssize_t w = ::write(fd, p, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            return;
        }
        p += w;
        n -= static_cast<std::size_t>(w);
    }
}

void make_raw(termios &t)
{
    t.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF);
    t.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    // Without ISIG and ICANON, Ctrl-C and its like arrive as plain bytes, and input does not wait
    // for Enter.
    t.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    t.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
    t.c_cflag |= CS8;
    // A read blocks until at least one byte is there, with no timeout.
    t.c_cc[VMIN] = 1;
    t.c_cc[VTIME] = 0;
}

// Starts set, so the first console_resized() reports a change.
volatile std::sig_atomic_t resized = 1;
void on_winch(int) { resized = 1; }

void on_signal(int sig)
{
    console_restore();
    remove_run_files();
    std::signal(sig, SIG_DFL);
    // The signal is blocked while its handler runs, so this one takes effect on return, with the
    // default action. The parent process then sees the run ended by that signal.
    std::raise(sig);
}
}

bool console_enter_raw(int in, int out)
{
    if (!::isatty(in) || tcgetattr(in, &saved) != 0) return false;
    in_fd = in;
    out_fd = out;
    termios t = saved;
    make_raw(t);
    if (tcsetattr(in_fd, TCSAFLUSH, &t) != 0) return false;
    raw_active = 1;
    return true;
}

void console_reenter_raw()
{
    // Before a successful tcgetattr, saved holds no modes to build on; in_fd is still negative
    // then.
    if (in_fd < 0 || raw_active) return;
    termios t = saved;
    make_raw(t);
    if (tcsetattr(in_fd, TCSAFLUSH, &t) == 0) raw_active = 1;
}

void console_set_restore_bytes(const std::string &bytes)
{
    restore_len = bytes.size() < sizeof restore_bytes ? bytes.size() : sizeof restore_bytes;
    std::memcpy(restore_bytes, bytes.data(), restore_len);
}

void console_restore()
{
    if (!raw_active) return;
    // Cleared first, so a signal that arrives during the restore finds nothing left to do.
    raw_active = 0;
    write_all(out_fd, restore_bytes, restore_len);
    // TCSADRAIN lets the restore bytes go out before the modes change.
    tcsetattr(in_fd, TCSADRAIN, &saved);
}

bool console_is_raw() { return raw_active != 0; }

bool console_owns(int fd)
{
    if (!raw_active || !::isatty(fd)) return false;
    struct stat a{}, b{};
    // When either cannot be told, it is taken as the same terminal.
    if (::fstat(fd, &a) != 0 || ::fstat(out_fd, &b) != 0) return true;
    // Descriptors opened separately on one terminal device still have the same device number.
    return a.st_rdev == b.st_rdev;
}

void console_write(const char *data, std::size_t n)
{
    if (out_fd < 0) return;
    write_all(out_fd, data, n);
    bytes_out += n;
}

unsigned long console_bytes_written() { return bytes_out; }

int console_in_fd() { return in_fd; }

void console_size(int &rows, int &cols)
{
    winsize ws{};
    rows = cols = 0;
    if (out_fd >= 0 && ::ioctl(out_fd, TIOCGWINSZ, &ws) == 0) {
        rows = ws.ws_row;
        cols = ws.ws_col;
    }
}

bool console_resized()
{
    const bool r = resized != 0;
    resized = 0;
    return r;
}

void install_restore_handlers()
{
    for (int sig : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) {
        struct sigaction sa{};
        sa.sa_handler = on_signal;
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = SA_RESETHAND;
        sigaction(sig, &sa, nullptr);
    }
    install_leave_handlers();
    struct sigaction wa{};
    wa.sa_handler = on_winch;
    sigemptyset(&wa.sa_mask);
    // Restartable system calls resume after a resize instead of failing with EINTR.
    wa.sa_flags = SA_RESTART;
    sigaction(SIGWINCH, &wa, nullptr);
}

void install_leave_handlers()
{
    for (int sig : {SIGTERM, SIGHUP, SIGINT, SIGQUIT}) {
        struct sigaction now{};
        sigaction(sig, nullptr, &now);
        // A signal the caller ignores (nohup) stays ignored.
        if (now.sa_handler == SIG_IGN) continue;
        struct sigaction sa{};
        sa.sa_handler = on_signal;
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = SA_RESETHAND;
        sigaction(sig, &sa, nullptr);
    }
}

}
