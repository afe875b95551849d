// The critical-error handler on the headless screen: its box drawn through the
// BIOS over whatever the window system shows, the messages and answers for each
// extended error, the serial printer's status lines, and failing file calls
// that reach it.
#include "runtime/criterr/crit_handler.h"
#include "runtime/platform/bios_video.h"
#include "runtime/platform/dos_files.h"
#include "runtime/platform/headless.h"
#include "runtime/platform/serial_status.h"
#include "tests/support/screen_fixture.h"
#include "tests/support/temp_dir.h"

#include <cerrno>
#include <deque>
#include <gtest/gtest.h>
#include <string>

using namespace testing_support;
namespace pf = platform;

namespace {

// Drives the critical-error handler with set error codes, scripted keys and scripted printer
// status, then checks the box, the answer and the restored screen. CritHandler calls the handler
// directly; CritHandlerInstalled installs it and reaches it through file calls that are made to
// fail. A box that finds no key left throws script_used_up and stays on screen, which is how its
// text gets read. The status script and its counters are shared by the whole file, so SetUp resets
// them for each test.
constexpr std::uint8_t box_colour = 0x30;   // REVVID in the colour map

// Serial port status lines given in turn to the handler; the last one stays.
std::deque<std::uint16_t> statuses;
int status_reads = 0;
int status_port = -1;

// Off line means neither signal is up, busy means data set ready without clear to send, and ready
// means both.
constexpr std::uint16_t offline = 0;
constexpr std::uint16_t busy = pf::modem_status::data_set_ready;
constexpr std::uint16_t ready = pf::modem_status::data_set_ready | pf::modem_status::clear_to_send;

class CritHandler : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        statuses.clear();
        status_reads = 0;
        status_port = -1;
        // Hands out the queued states in order but keeps the last one, so {busy, ready} gives
        // busy, then ready for as long as it is asked. An empty queue counts as ready.
        pf::set_serial_status_source([](int port) -> std::uint16_t {
            ++status_reads;
            status_port = port;
            const std::uint16_t s = statuses.empty() ? ready : statuses.front();
            if (statuses.size() > 1) statuses.pop_front();
            return s;
        });
        prt_port = 0;
        // Something of the window system's own on screen under the box.
        create_w(5, 10, 14, 60);
        fill_w(1, 1, BOLD, 14, 60, '#');
        xdisp_w(12, 5, NORMAL, "the window system's own text");
        refresh_w();
        // Taken after the refresh, so it holds the window's drawn cells. Tests compare with it to
        // prove that a box left nothing behind.
        before = pf::video().vram;
    }
    void TearDown() override
    {
        // The handler, status source, injected error and port are global and would otherwise carry
        // over into the next test.
        pf::set_critical_handler(nullptr);
        pf::set_serial_status_source({});
        pf::inject_file_error(0);
        prt_port = 0;
        ScreenTest::TearDown();
    }

    // The handler's answer for an extended error, Enter closing any box.
    pf::crit_answer answer_for(int code, int locus, const char *keys = "<Enter>")
    {
        pf::set_extended_error({code, 11, locus});
        // An earlier box that ended in a throw is still on screen; without this reset the later
        // comparison with before would fail.
        pf::video().vram = before;
        type(keys);
        return criterr::crit_handler();
    }
    // The text of the box while it waits for a key (empty when none showed).
    std::string message_for(int code, int locus)
    {
        // No key is typed here, so a box that waits throws and its text can be read. The handler's
        // answer is lost that way, and answer_for has to run the same error again to get it.
        pf::set_extended_error({code, 11, locus});
        pf::video().vram = before;
        try {
            criterr::crit_handler();
        } catch (const script_used_up &) {
            return box_text();
        }
        return "";
    }
    static std::string box_text()
    {
        // Reads the 38 cells between the side borders of the message row and trims the blanks. On
        // an all-blank row the first erase removes everything and the second has nothing left to
        // do.
        std::string row = screen_text(11, 22, 38);
        row.erase(0, row.find_first_not_of(' '));
        row.erase(row.find_last_not_of(' ') + 1);
        return row;
    }

    decltype(pf::video_hardware::vram) before{};
};

TEST_F(CritHandler, TheBoxIsFramedReverseVideoWithTheMessageCentred)
{
    EXPECT_THROW(crit_msg("Drive Not Ready."), script_used_up);
    EXPECT_EQ(screen_text(10, 20, 42), "#┌──────────────────────────────────────┐#");
    EXPECT_EQ(screen_text(11, 21, 40), "│           Drive Not Ready.           │");
    EXPECT_EQ(screen_text(12, 21, 40), "│                                      │");
    EXPECT_EQ(screen_text(13, 21, 40), "│            Press ENTER...            │");
    EXPECT_EQ(screen_text(14, 20, 42), "#└──────────────────────────────────────┘#");
    EXPECT_EQ(screen_text(11, 33, 1), "D");   // column 21 + (40 - 16) / 2
    for (int r = 10; r <= 14; ++r)
        for (int c = 21; c <= 60; ++c) EXPECT_EQ(screen_attr(r, c), box_colour) << r << "," << c;
    EXPECT_EQ(screen_attr(10, 20), 0x1F);   // the window's own cells beside it
}

TEST_F(CritHandler, OnlyEnterClosesTheBoxAndTheScreenComesBackExactly)
{
    // None of these keys closes the box, so it uses them all up and throws at the next wait.
    type("<Esc><Space>x<F1>");
    EXPECT_THROW(crit_msg("Write error."), script_used_up);
    EXPECT_EQ(box_text(), "Write error.");

    pf::video().vram = before;
    // A cursor position away from the box, so the checks below can tell that crit_msg puts it
    // back.
    pf::bios_set_cursor_pos(3, 7);
    type("<Esc><Space>x<Enter>");
    crit_msg("Write error.");
    EXPECT_EQ(pf::headless_events_left(), 0u);
    EXPECT_TRUE(pf::video().vram == before);
    EXPECT_EQ(pf::video().cursor_row, 3);
    EXPECT_EQ(pf::video().cursor_col, 7);

    // The window system finds nothing to redo, and goes on as if nothing happened.
    reset_cells_written();
    refresh_w();
    // The box went straight to video memory and was undone there, so the window system's picture
    // of the screen still matches and no cell needs writing.
    EXPECT_EQ(cells_written(), 0u);
    xdisp_w(12, 5, NORMAL, "changed");
    refresh_w();
    // The window starts at row 5, column 10, so its row 12, column 5 is screen row 16, column 14.
    // The seven letters of "changed" cover "the win" and leave the rest of the old text.
    EXPECT_EQ(screen_text(16, 14, 28), "changeddow system's own text");
}

TEST_F(CritHandler, ATextTooLongForTheBoxStaysInsideIt)
{
    const std::string longer(60, 'x');
    EXPECT_THROW(crit_msg("%s", longer.c_str()), script_used_up);
    // The box is 40 columns wide with its borders, so 38 of the 60 characters fit and the window's
    // # cells on both sides stay as they were.
    EXPECT_EQ(screen_text(11, 20, 42), "#│" + std::string(38, 'x') + "│#");

    pf::video().vram = before;
    type("<Enter>");
    crit_msg("%s", longer.c_str());
    EXPECT_TRUE(pf::video().vram == before);
}

TEST_F(CritHandler, TheMonochromeMapGivesTheBoxItsReverseVideo)
{
    // The fixture has already started a colour screen, which must be stopped before the monochrome
    // one can start.
    stop_headless();
    start_headless("", true, false);
    EXPECT_THROW(crit_msg("Drive Not Ready."), script_used_up);
    EXPECT_EQ(screen_attr(11, 33), 0x70);
}

TEST_F(CritHandler, EachExtendedErrorHasItsMessageAndFailsTheCall)
{
    using pf::err_locus::block_device;
    using pf::err_locus::serial_device;
    struct row {
        int code, locus;
        const char *message;
    };
    // The locus matters as well as the code: 0x15 reads "Drive Not Ready." on a block device but
    // "Write error." on a serial one. The last row uses locus 9, which is reported as unknown.
    const row cases[] = {
        {0x0F, block_device, "Invalid Drive."},
        {0x13, block_device, "Disk Is Write-Protected."},
        {0x15, block_device, "Drive Not Ready."},
        {0x15, serial_device, "Write error."},
        {0x19, block_device, "Drive Not Ready."},
        {0x1A, pf::err_locus::network, "Write error."},
        {0x1B, block_device, "Drive Not Ready."},
        {0x1C, serial_device, "Printer Out Of Paper."},
        {0x1D, block_device, "Write Fault (Block device)."},
        {0x1D, pf::err_locus::network, "Write Fault (Network)."},
        {0x1E, pf::err_locus::memory, "Read Fault (Memory related)."},
        {0x1E, serial_device, "Read Fault (Serial device)."},
        {0x1F, pf::err_locus::unknown, "General Failure (Unknown)."},
        {0x1F, 9, "General Failure (Unknown)."},
    };
    for (const row &r : cases) {
        EXPECT_EQ(message_for(r.code, r.locus), r.message) << r.code << "/" << r.locus;
        // The second run, with Enter typed, closes the box and gives the answer, which carries the
        // original code back to the caller.
        const pf::crit_answer a = answer_for(r.code, r.locus);
        EXPECT_EQ(a.action, pf::crit_action::fail) << r.message;
        EXPECT_EQ(a.code, r.code) << r.message;
        EXPECT_TRUE(pf::video().vram == before) << r.message;
    }
}

TEST_F(CritHandler, AnUnknownCodeWritesFourLinesAndAborts)
{
    testing::internal::CaptureStdout();
    pf::set_extended_error({0x50, 12, 2});
    const pf::crit_answer a = criterr::crit_handler();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(a.action, pf::crit_action::abort);
    // Numbers are printed in hexadecimal: class 12 appears as C, padded to two places.
    EXPECT_EQ(out, "UNRECOGNIZED EXTENDED ERROR CODE !!!\n"
                   "Extended Error Code = 50\n"
                   "Error Class Code =  C\n"
                   "Error Locus Code = 2 (Block device)\n");
    EXPECT_TRUE(pf::video().vram == before);   // no box
}

TEST_F(CritHandler, ASerialPrinterOffLineIsRetriedAfterTheMessage)
{
    // A single entry is never removed, so both calls below find the printer off line.
    statuses = {offline};
    EXPECT_EQ(message_for(0x1D, pf::err_locus::serial_device), "Printer Offline...");
    EXPECT_EQ(answer_for(0x1D, pf::err_locus::serial_device).action, pf::crit_action::retry);
}

TEST_F(CritHandler, AReadyButFaultedSerialPrinterEndsTheProgram)
{
    // The port number counts from 0 and the message from 1, so port 2 is reported as COM3.
    prt_port = 2;
    statuses = {ready};
    EXPECT_EQ(message_for(0x1D, pf::err_locus::serial_device), "Error writing to COM3:");
    EXPECT_EQ(status_port, 2);
    EXPECT_EQ(answer_for(0x1D, pf::err_locus::serial_device).action, pf::crit_action::abort);
}

TEST_F(CritHandler, ABusySerialPrinterIsWaitedForWithoutAWord)
{
    // Three busy readings and one ready reading make the four reads checked below. No key is
    // typed, so a box would throw and fail the test.
    statuses = {busy, busy, busy, ready};
    const pf::crit_answer a = answer_for(0x1D, pf::err_locus::serial_device, "");
    EXPECT_EQ(a.action, pf::crit_action::retry);
    EXPECT_EQ(status_reads, 4);
    EXPECT_TRUE(pf::video().vram == before);
}

TEST_F(CritHandler, EscGivesUpTheWaitForABusyPrinterAndFailsTheWrite)
{
    // The printer stays busy for good, so only a key can end the wait: x is read and ignored, then
    // Esc gives up.
    statuses = {busy};
    const pf::crit_answer a = answer_for(0x1D, pf::err_locus::serial_device, "x<Esc>");
    EXPECT_EQ(a.action, pf::crit_action::fail);
    EXPECT_EQ(a.code, 0x1D);
    EXPECT_EQ(pf::headless_events_left(), 0u);
}

// The handler installed as the program installs it, over real file calls.
class CritHandlerInstalled : public CritHandler {
protected:
    void SetUp() override
    {
        CritHandler::SetUp();
        // Installed after the base SetUp; the inherited TearDown removes it again.
        init_harderr();
        dir.write("report.txt", "text");
    }
    temp_dir dir;
};

TEST_F(CritHandlerInstalled, AnOpenOnADriveNotReadyShowsTheBoxAndFailsWithTheCode)
{
    pf::inject_file_error(ENXIO);
    // The exception passes from the waiting box out through the file call itself, so no return
    // value is seen in this first attempt.
    EXPECT_THROW(pf::open_existing(dir / "report.txt"), script_used_up);
    EXPECT_EQ(box_text(), "Drive Not Ready.");

    pf::video().vram = before;
    type("<Enter>");
    pf::inject_file_error(ENXIO);
    EXPECT_EQ(pf::open_existing(dir / "report.txt"), -1);
    // 21 is 0x15, the code the handler was given for ENXIO, now left for the caller to read.
    EXPECT_EQ(pf::dos_error(), 21);
    EXPECT_TRUE(pf::video().vram == before);
}

TEST_F(CritHandlerInstalled, AWriteToAWriteProtectedDiskIsReportedButAReadIsNot)
{
    pf::file_handle fd(pf::open_existing(dir / "report.txt"));
    pf::inject_file_error(EROFS);
    EXPECT_THROW(pf::write(fd.get(), "new", 3), script_used_up);
    EXPECT_EQ(box_text(), "Disk Is Write-Protected.");

    pf::video().vram = before;
    char buf[4];
    // The same error on a read skips the handler but still sets the error code, 19 or 0x13.
    pf::inject_file_error(EROFS);
    EXPECT_EQ(pf::read(fd.get(), buf, 4), -1);   // no box: no key was needed
    EXPECT_EQ(pf::dos_error(), 19);
    EXPECT_TRUE(pf::video().vram == before);
}

TEST_F(CritHandlerInstalled, AFullDiskShowsNoBox)
{
    pf::file_handle fd(pf::open_existing(dir / "report.txt"));
    pf::inject_file_error(ENOSPC);
    // A full disk is reported by a count of 0 bytes, not by -1.
    EXPECT_EQ(pf::write(fd.get(), "more", 4), 0);
    EXPECT_TRUE(pf::video().vram == before);
}

TEST_F(CritHandlerInstalled, ASerialWriteIsRetriedUntilThePrinterTakesIt)
{
    // Off line at the first two attempts, busy at the third, then taken.
    statuses = {offline, offline, busy, busy, ready};
    // A failing write to the null device is treated as a serial one, so the handler asks for the
    // printer's status.
    pf::file_handle fd(pf::open_existing("/dev/null"));
    ASSERT_TRUE(fd);
    type("<Enter><Enter>");
    // Three failures are set up. The first two each read off line once and need an Enter; the
    // third reads busy, busy, ready without a key. That makes 1 + 1 + 3 = 5 status reads, and the
    // fourth attempt writes all 4 bytes.
    pf::inject_file_error(EIO, 3);
    EXPECT_EQ(pf::write(fd.get(), "page", 4), 4);
    EXPECT_EQ(pf::headless_events_left(), 0u);
    EXPECT_EQ(status_reads, 5);
    EXPECT_TRUE(pf::video().vram == before);
}

TEST_F(CritHandlerInstalled, AFaultedSerialPrinterEndsTheProgramAfterTheMessage)
{
    pf::file_handle fd(pf::open_existing("/dev/null"));
    statuses = {ready};
    type("<Enter>");
    // The abort answer ends the process, so the write runs in a child, which uses the ready status
    // and the Enter set up before it. The error is injected inside the child and is not left
    // waiting in the parent.
    EXPECT_EXIT(
        {
            pf::inject_file_error(EIO);
            pf::write(fd.get(), "page", 4);
        },
        testing::ExitedWithCode(pf::critical_abort_status), "");
}

}
