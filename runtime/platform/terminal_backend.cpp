#include "runtime/platform/terminal_backend.h"
#include "runtime/platform/run_files.h"
#include "runtime/platform/backend.h"
#include "runtime/platform/bios_video.h"
#include "runtime/platform/console.h"
#include "runtime/platform/key_decoder.h"
#include "runtime/platform/mouse_driver.h"
#include "runtime/platform/term_writer.h"
#include "runtime/platform/terminfo.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <poll.h>
#include <string>
#include <unistd.h>


namespace platform {

namespace {

// How long the rest of an escape sequence may take before a lone ESC is the Esc key.
constexpr int alt_delay_ms = 20;

struct terminal_state {
    std::unique_ptr<term_writer> writer;
    key_sequences keys;
    std::string pending;        // bytes read but not decoded yet
    int buttons = 0;            // mouse buttons held, as the driver counts them
    bool mouse = false;
    std::string enter_modes;    // keypad and mouse reporting on
    bool motion = false;        // every pointer move reported, no button held too
};

terminal_state &term()
{
    static terminal_state t;
    return t;
}

std::string capability(const char *name) { return terminfo_string(name); }

void queue_mouse(const mouse_report &m)
{
    auto &t = term();
    if (m.wheel || m.button == 1) return;       // the PC mouse has two buttons
    const int bit = m.button == 0 ? 1 : m.button == 2 ? 2 : 0;
    if (!m.motion && bit != 0) t.buttons = m.release ? t.buttons & ~bit : t.buttons | bit;
    input_event e;
    e.is_mouse = true;
    e.mouse = {t.buttons, (m.col - 1) * 8, (m.row - 1) * 8};
    queue_input(e);
}

// Decodes what has been read; returns false when it stopped at an unfinished sequence.
bool decode_pending(bool final)
{
    auto &t = term();
    while (!t.pending.empty()) {
        decoded d = decode_input(t.pending, t.keys, final);
        if (d.kind == decoded_kind::incomplete) return false;
        if (d.kind == decoded_kind::key) {
            input_event e;
            e.key = d.key;
            queue_input(e);
        } else if (d.kind == decoded_kind::mouse && t.mouse) {
            queue_mouse(d.mouse);
        }
        t.pending.erase(0, d.length ? d.length : 1);
    }
    return true;
}

bool read_some(int timeout_ms)
{
    pollfd p{console_in_fd(), POLLIN, 0};
    int n = ::poll(&p, 1, timeout_ms);
    if (n < 0 && errno == EINTR) return false;
    if (n <= 0) return false;
    char buf[4096];
    ssize_t r = ::read(console_in_fd(), buf, sizeof buf);
    if (r == 0 || (r < 0 && errno != EINTR && errno != EAGAIN)) {
        // The terminal went away: nobody is left to answer.
        console_restore();
        remove_run_files();
        std::_Exit(1);
    }
    if (r > 0) term().pending.append(buf, static_cast<std::size_t>(r));
    return r > 0;
}

void terminal_fill(int timeout_ms)
{
    auto &t = term();
    for (;;) {
        if (t.pending.empty() && !read_some(timeout_ms)) return;
        if (!decode_pending(false)) {
            // An escape sequence cut in two by the read: wait a moment for the rest.
            if (!read_some(alt_delay_ms)) decode_pending(true);
            else decode_pending(false);
        }
        if (input_head_is_key() || input_head_is_mouse()) return;
        if (timeout_ms == 0) return;
    }
}

void terminal_present()
{
    auto &t = term();
    if (!t.writer || !console_is_raw()) return;
    if (console_resized()) {
        int rows, cols;
        console_size(rows, cols);
        // A terminal that does not tell its size is taken as 80x25.
        t.writer->resize({rows > 0 ? rows : screen_rows, cols > 0 ? cols : screen_cols});
    }
    const std::string out = t.writer->render(video());
    console_write(out.data(), out.size());
}

void terminal_suspend()
{
    // Attributes off and the cursor at the place the program left it.
    console_restore();
}

void terminal_resume()
{
    auto &t = term();
    console_reenter_raw();
    console_write(t.enter_modes.data(), t.enter_modes.size());
    if (t.writer) t.writer->invalidate();
}

const backend terminal_backend{"terminal", terminal_present, terminal_fill, terminal_suspend, terminal_resume};

}

term_caps terminal_caps()
{
    term_caps caps;
    caps.colours = terminfo_number("colors");
    const char *nocolor = std::getenv("NO_COLOR");
    caps.mono = caps.colours < 8 || (nocolor != nullptr && *nocolor != '\0');
    if (auto s = capability("civis"); !s.empty()) caps.hide_cursor = s;
    if (auto s = capability("cnorm"); !s.empty()) caps.show_cursor = s;
    if (!capability("Ss").empty()) caps.cursor_style = "\x1b[%d q";
    // Sequences with padding are for terminals that need delays: not used.
    auto plain = [](const std::string &s) { return !s.empty() && s.find("$<") == std::string::npos; };
    caps.bce = terminfo_flag("bce");
    if (auto s = capability("clear"); plain(s)) caps.clear = s;
    if (auto s = capability("el"); plain(s)) caps.erase_line = s;
    // The writer puts the count in itself: only the common form is taken.
    if (capability("ech") == "\x1b[%p1%dX") caps.erase_chars = "\x1b[%dX";
    return caps;
}

void start_terminal_backend(int in_fd, int out_fd)
{
    auto &t = term();
    if (!::isatty(in_fd) || !::isatty(out_fd)) {
        std::fputs("This program needs a terminal.\n", stderr);
        std::exit(1);
    }
    if (!terminfo_setup(out_fd)) {
        std::fputs("This terminal is not known (check TERM).\n", stderr);
        std::exit(1);
    }
    const term_caps caps = terminal_caps();
    video().mode = caps.mono ? 7 : 3;

    t.keys = default_key_sequences();
    std::vector<std::pair<std::string, std::string>> caps_list;
    static const char *const key_caps[] = {
        "kcuu1", "kcud1", "kcub1", "kcuf1", "khome", "kend", "kich1", "kdch1", "kpp", "knp", "kbs", "kcbt",
        "kLFT5", "kRIT5", "kHOM5", "kEND5", "kNXT5", "kPRV5", "kUP5", "kDN5", "kLFT3", "kRIT3",
    };
    for (const char *name : key_caps)
        if (auto s = capability(name); !s.empty()) caps_list.emplace_back(name, s);
    for (int n = 1; n <= 63; ++n) {
        const std::string name = "kf" + std::to_string(n);
        if (auto s = capability(name.c_str()); !s.empty()) caps_list.emplace_back(name, s);
    }
    add_terminfo_sequences(t.keys, caps_list);

    t.mouse = !capability("kmous").empty() || !capability("XM").empty();
    mouse_driver() = {};
    mouse_driver().present = t.mouse;

    t.enter_modes = capability("smkx");
    if (t.mouse) t.enter_modes += "\x1b[?1002h\x1b[?1006h";
    std::string restore = "\x1b[0m";
    if (t.mouse) restore += "\x1b[?1003l\x1b[?1006l\x1b[?1002l";
    restore += capability("rmkx");
    if (!caps.cursor_style.empty()) restore += "\x1b[0 q";
    restore += caps.show_cursor;
    console_set_restore_bytes(restore);

    if (!console_enter_raw(in_fd, out_fd)) {
        std::fputs("This program needs a terminal.\n", stderr);
        std::exit(1);
    }
    install_restore_handlers();
    console_write(t.enter_modes.data(), t.enter_modes.size());
    t.writer = std::make_unique<term_writer>(caps);
    set_backend(terminal_backend);
}

void terminal_motion_reports(bool on)
{
    auto &t = term();
    if (!t.mouse || t.motion == on) return;
    t.motion = on;
    const std::string mode = on ? "\x1b[?1003h" : "\x1b[?1003l";
    // Kept with the modes a resumed terminal gets again.
    if (on)
        t.enter_modes += mode;
    else if (const auto at = t.enter_modes.find("\x1b[?1003h"); at != std::string::npos)
        t.enter_modes.erase(at, mode.size());
    console_write(mode.data(), mode.size());
}

unsigned long terminal_bytes_written() { return console_bytes_written(); }

void terminal_forget_picture()
{
    if (term().writer) term().writer->invalidate();
}

}
