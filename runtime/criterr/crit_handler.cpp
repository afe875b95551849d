// What the handler does with each extended error code: a message and Fail as a
// rule, the port's status lines for a write fault on a serial printer, and
// Abort for a code it does not know.
#include "runtime/criterr/crit_handler.h"
#include "wexlo.h"
#include "runtime/platform/backend.h"
#include "runtime/platform/input_queue.h"
#include "runtime/platform/mouse_driver.h"
#include "runtime/platform/serial_status.h"

#include <cstdio>

extern "C" {
int prt_port = 0;
}

namespace criterr {

namespace {

using platform::crit_action;
using platform::crit_answer;

crit_answer fail(int code) { return {crit_action::fail, code}; }
constexpr crit_answer retry{crit_action::retry, 0};
constexpr crit_answer abort_program{crit_action::abort, 0};

// Keys typed while the handler waits for a busy printer: Esc gives up.
bool escape_typed()
{
    for (;;) {
        platform::pump_input(0);
        if (platform::input_head_is_mouse()) {
            platform::mouse_driver_apply(platform::take_input().mouse);
        } else if (platform::input_head_is_key()) {
            if (platform::take_input().key.ch == 27) return true;
        } else {
            return false;
        }
    }
}

crit_answer serial_write_fault(int code)
{
    using namespace platform::modem_status;
    const auto modem = static_cast<std::uint8_t>(platform::bios_serial_status(prt_port) & 0xFF);
    if (!(modem & data_set_ready)) {
        crit_msg("Printer Offline...");
        return retry;   // the handler comes back while the printer stays off line
    }
    if (modem & clear_to_send) {
        crit_msg("Error writing to COM%d:", prt_port + 1);
        return abort_program;
    }
    // Busy: wait without a word until it takes data. A printer that never does
    // would hold the program here for good, so Esc gives up and fails the write.
    while (!(platform::bios_serial_status(prt_port) & clear_to_send)) {
        if (escape_typed()) return fail(code);
        platform::serial_poll_pause();
    }
    return retry;
}

crit_answer unrecognized(const platform::extended_error &e)
{
    // The program ends next: hand the terminal back first, so that the lines
    // come out as ordinary output below what the screen showed.
    platform::leave();
    std::printf("UNRECOGNIZED EXTENDED ERROR CODE !!!\n");
    std::printf("Extended Error Code = %2X\n", static_cast<unsigned>(e.code));
    std::printf("Error Class Code = %2X\n", static_cast<unsigned>(e.error_class));
    std::printf("Error Locus Code = %d (%s)\n", e.locus, locus_text(e.locus));
    std::fflush(stdout);
    return abort_program;
}

}

const char *locus_text(int locus)
{
    switch (locus) {
    case platform::err_locus::block_device: return "Block device";
    case platform::err_locus::network: return "Network";
    case platform::err_locus::serial_device: return "Serial device";
    case platform::err_locus::memory: return "Memory related";
    default: return "Unknown";
    }
}

crit_answer crit_handler()
{
    const platform::extended_error e = platform::dos_extended_error();
    const char *where = locus_text(e.locus);
    switch (e.code) {
    case 0x0F:
        crit_msg("Invalid Drive.");
        return fail(e.code);
    case 0x13:
        crit_msg("Disk Is Write-Protected.");
        return fail(e.code);
    case 0x15:
    case 0x19:
    case 0x1A:
    case 0x1B:
        crit_msg(e.locus == platform::err_locus::block_device ? "Drive Not Ready." : "Write error.");
        return fail(e.code);
    case 0x1C:
        crit_msg("Printer Out Of Paper.");
        return fail(e.code);
    case 0x1D:
        if (e.locus == platform::err_locus::serial_device) return serial_write_fault(e.code);
        crit_msg("Write Fault (%s).", where);
        return fail(e.code);
    case 0x1E:
        crit_msg("Read Fault (%s).", where);
        return fail(e.code);
    case 0x1F:
        crit_msg("General Failure (%s).", where);
        return fail(e.code);
    default:
        return unrecognized(e);
    }
}

}

extern "C" void init_harderr(void) { platform::set_critical_handler(criterr::crit_handler); }
