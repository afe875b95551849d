// The terminal backend on a pseudo-terminal: what a terminal sends arrives as
// the library's key codes, and what the library draws reaches the terminal.
#include "wexlo.h"
#include "runtime/platform/backend.h"
#include "runtime/platform/terminal_backend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <string>
#include <unistd.h>

namespace {

// One pseudo-terminal and one running backend serve the whole suite. The tests write to the master
// end as a terminal would, and read there what the backend sent through the slave end. Bytes left
// unread by one test are still waiting in the next, so tests that compare output call received()
// first to discard them.
class TerminalInput : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        winsize ws{25, 80, 0, 0};
        ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, &ws), 0);
        setenv("TERM", "xterm-256color", 1);
        unsetenv("NO_COLOR");
        platform::start_terminal_backend(slave, slave);
        init_w(24, 80);
        mouse_init();
    }

    static void send(const std::string &bytes) { ASSERT_EQ(write(master, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size())); }

    // What the terminal has received so far.
    static std::string received()
    {
        // Reads until the line has been quiet for 50 ms, so output arriving in several bursts is
        // joined and an idle line gives an empty string.
        std::string out;
        char buf[8192];
        pollfd p{master, POLLIN, 0};
        while (poll(&p, 1, 50) > 0) {
            ssize_t n = read(master, buf, sizeof buf);
            if (n <= 0) break;
            out.append(buf, static_cast<std::size_t>(n));
        }
        return out;
    }

    static int master, slave;
};

int TerminalInput::master = -1;
int TerminalInput::slave = -1;

struct seq_case { const char *bytes; int code; };

TEST_F(TerminalInput, TerminalSequencesBecomeKeyCodes)
{
    // Esc before a or 1 is split into two literals, since a hex escape takes in every hex digit
    // that follows it. The é arrives as UTF-8 c3 a9 and is returned as its code page byte 0x82 in
    // a signed char: 130 - 256 = -126.
    const seq_case cases[] = {
        {"a", 'a'},                {"\r", K_CR},             {"\t", K_TAB},          {"\x1b[Z", K_TAB},
        {"\x7f", K_BS},            {"\x1bOA", K_UP},         {"\x1b[B", K_DOWN},     {"\x1b[3~", K_DEL},
        {"\x1b[6~", K_PGDN},       {"\x1bOP", K_F1},         {"\x1b[21~", K_F10},    {"\x1b[24~", 283},
        {"\x1bq", 328},            {"\x1b" "a", 312},        {"\x1b" "1", 338},      {"\x1b[1;5H", 354},
        {"\x1b[1;5F", 353},        {"\x1b[21;5~", 311},      {"\x1b[1;3P", 292},     {"\x1b[1;5D", K_CLEFT},
        {"\x01", 357},             {"\x1a", 382},            {"\xc3\xa9", -126},     {"\x1c", 28},
    };
    for (const auto &c : cases) {
        send(c.bytes);
        EXPECT_EQ(inchar(), c.code) << "sequence " << testing::PrintToString(std::string(c.bytes));
    }
}

TEST_F(TerminalInput, LoneEscIsTheEscKeyAfterAShortWait)
{
    send("\x1b");
    EXPECT_EQ(inchar(), K_ESC);
}

TEST_F(TerminalInput, CtrlCOpensTheQuitBoxNotAKeyCode)
{
    received();
    send("\x03");
    // The box takes the Q, so z is the first key inchar returns.
    send("Qz");
    EXPECT_EQ(inchar(), 'z');
    const std::string out = received();
    EXPECT_NE(out.find("Continue"), std::string::npos);
}

TEST_F(TerminalInput, MouseReportsArriveAsPressAndRelease)
{
    // The fields are button, column and row, counted from 1; the final M is a press, m a release.
    send("\x1b[<0;5;3M\x1b[<0;5;3m");
    EXPECT_EQ(inchar(), M_PRESS);
    EXPECT_EQ(mouse_row, 3);
    EXPECT_EQ(mouse_col, 5);
    EXPECT_EQ(inchar(), M_RELEASE);
    send("\x1b[<2;9;9M\x1b[<2;9;9m");
    EXPECT_EQ(inchar(), K_ESC);
}

// While a box follows the pointer the terminal reports every move, also
// with no button held, and stops again afterwards.
TEST_F(TerminalInput, PointerMovesWithoutAButtonAreAskedForOnlyWhileWanted)
{
    received();
    platform::motion_reports(true);
    // Asking again while reports are on must send nothing more.
    platform::motion_reports(true);
    std::string out = received();
    EXPECT_EQ(out, "\x1b[?1003h");
    // 35 is 32 for a move plus 3 for no button. mouse_state counts pixels from 0, eight to a cell,
    // so column 12 becomes 11 * 8 = 88.
    send("\x1b[<35;12;7M");
    int x = 0, y = 0;
    for (int tries = 0; tries < 50 && (x != 11 * 8 || y != 6 * 8); ++tries) {
        poll_key();
        mouse_state(&x, &y);
    }
    EXPECT_EQ(x / 8 + 1, 12);
    EXPECT_EQ(y / 8 + 1, 7);
    EXPECT_EQ(mouse_state(&x, &y) & 3, 0);
    platform::motion_reports(false);
    EXPECT_EQ(received(), "\x1b[?1003l");
}

TEST_F(TerminalInput, DrawingReachesTheTerminalAsUnicodeGlyphs)
{
    received();
    box_w(2, 2, NORMAL, 3, 5);
    // In the PC code page 0x9a is Ü and 0xe1 is ß.
    xdisp_w(3, 3, BOLD, "\x9a\xe1");
    refresh_w();
    const std::string out = received();
    EXPECT_NE(out.find("┌───┐"), std::string::npos);
    EXPECT_NE(out.find("Üß"), std::string::npos);
}

}
