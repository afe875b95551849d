// Reports on the error stream while the display owns the terminal: they stay
// off the terminal (they would scroll its picture and stay there) and reach
// the error stream when that is a file or a pipe. A fatal error hands the
// terminal back first, and its message is then seen below the screen.
#include "wexlo.h"
#include "runtime/platform/console.h"
#include "runtime/platform/error_stream.h"
#include "runtime/platform/terminal_backend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <poll.h>
#include <pty.h>
#include <string>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace {

struct outcome {
    std::string terminal, error_pipe;
    int status = -1;
    termios modes{};   // the terminal's modes after the program ended
};

std::string drain(int fd)
{
    std::string out;
    char buf[8192];
    pollfd p{fd, POLLIN, 0};
    while (poll(&p, 1, 100) > 0) {
        const ssize_t n = read(fd, buf, sizeof buf);
        if (n <= 0) break;
        out.append(buf, static_cast<std::size_t>(n));
    }
    return out;
}

// Runs body in a child whose terminal is a pseudo-terminal; its error stream
// is that terminal or a pipe.
outcome run_on_terminal(bool errors_to_terminal, const std::function<void(int slave)> &body)
{
    int master = -1, slave = -1, pipe_fds[2];
    winsize ws{25, 80, 0, 0};
    EXPECT_EQ(openpty(&master, &slave, nullptr, nullptr, &ws), 0);
    EXPECT_EQ(pipe(pipe_fds), 0);
    const pid_t pid = fork();
    if (pid == 0) {
        close(master);
        close(pipe_fds[0]);
        dup2(errors_to_terminal ? slave : pipe_fds[1], 2);
        setenv("TERM", "xterm-256color", 1);
        unsetenv("NO_COLOR");
        unsetenv("WEXLO_KEYS");
        body(slave);
        std::exit(0);
    }
    close(pipe_fds[1]);
    outcome o;
    // The pty's buffer is small: read while the child runs.
    std::string got;
    int st = 0;
    while (waitpid(pid, &st, WNOHANG) == 0) got += drain(master);
    got += drain(master);
    o.terminal = got;
    o.error_pipe = drain(pipe_fds[0]);
    o.status = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
    tcgetattr(slave, &o.modes);
    close(master);
    close(slave);
    close(pipe_fds[0]);
    return o;
}

// A window drawn, then a write outside it: poke_w reports it.
void stray_write(int slave)
{
    platform::start_terminal_backend(slave, slave);
    init_w(24, 80);
    static int w = 0;
    ncreate_w(5, 5, 4, 20, &w);
    xdisp_w(1, 1, NORMAL, "inside");
    poke_w(9, 30, NORMAL, 'x');
    refresh_w();
    end_w(0);
}

TEST(ErrorStream, ReportsStayOffTheTerminalTheDisplayOwns)
{
    const outcome on_terminal = run_on_terminal(true, stray_write);
    EXPECT_EQ(on_terminal.status, 0);
    EXPECT_NE(on_terminal.terminal.find("inside"), std::string::npos);
    EXPECT_EQ(on_terminal.terminal.find("POKE_W"), std::string::npos) << on_terminal.terminal;

    const outcome to_pipe = run_on_terminal(false, stray_write);
    EXPECT_NE(to_pipe.error_pipe.find("POKE_W - (9, 30, 1, 'x'[120]);"), std::string::npos) << to_pipe.error_pipe;
    EXPECT_EQ(to_pipe.terminal.find("POKE_W"), std::string::npos);
}

TEST(ErrorStream, ReportsReachTheTerminalOnceItIsHandedBack)
{
    const outcome o = run_on_terminal(true, [](int slave) {
        ASSERT_TRUE(platform::console_enter_raw(slave, slave));
        platform::report_error("while raw\n");
        platform::console_restore();
        platform::report_error("after restore\n");
    });
    EXPECT_EQ(o.terminal.find("while raw"), std::string::npos);
    EXPECT_NE(o.terminal.find("after restore"), std::string::npos);
}

TEST(ErrorStream, FatalRestoresTheTerminalThenShowsItsMessageBelowTheScreen)
{
    const outcome o = run_on_terminal(true, [](int slave) {
        platform::start_terminal_backend(slave, slave);
        init_w(24, 80);
        static int w = 0;
        ncreate_w(3, 3, 5, 30, &w);
        xdisp_w(2, 2, BOLD, "the last screen");
        refresh_w();
        fatal("Unable to get member %s from prtcap", "laser");
    });
    EXPECT_EQ(o.status, 1);
    const std::size_t screen = o.terminal.find("the last screen");
    const std::size_t message = o.terminal.find("Unable to get member laser from prtcap\r\n");
    ASSERT_NE(screen, std::string::npos) << o.terminal;
    ASSERT_NE(message, std::string::npos) << o.terminal;
    // The cursor goes to the line below the display and shows; the modes are back before the message.
    const std::size_t park = o.terminal.rfind("\x1b[25H", message), shown = o.terminal.rfind("\x1b[?25h", message);
    EXPECT_TRUE(screen < park && park < message) << o.terminal;
    EXPECT_TRUE(park < shown && shown < message) << o.terminal;
    EXPECT_TRUE(o.modes.c_lflag & ICANON);
    EXPECT_TRUE(o.modes.c_lflag & ECHO);
}

}
