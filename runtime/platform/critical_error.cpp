/*
 * Holds the critical-error handler, the last extended error and the injected test errors, all
 * shared by the file calls. A failing call stores its extended error first and then calls
 * raise_critical_error, since the handler takes no arguments and reads the error from there. The
 * answer comes back as retry, a new error code, or the end of the program.
 */
#include "runtime/platform/critical_error.h"

#include <cerrno>
#include <cstdlib>

namespace platform {

namespace {
critical_handler handler = nullptr;
extended_error last;
bool in_handler = false;
int injected_err = 0;
int injected_calls = 0;

// Clears the guard however the handler leaves (a test's script may run out
// while the box waits for a key).
struct handler_guard {
    handler_guard() { in_handler = true; }
    ~handler_guard() { in_handler = false; }
    handler_guard(const handler_guard &) = delete;
    handler_guard &operator=(const handler_guard &) = delete;
};
}

void set_critical_handler(critical_handler h) { handler = h; }

extended_error dos_extended_error() { return last; }

void set_extended_error(const extended_error &e) { last = e; }

int error_class_of(int dos_code)
{
    switch (dos_code) {
    case dos_err::too_many_open_files:
    case dos_err::out_of_memory:
    case dos_err::disk_full:
        return 1;      // out of resource
    case dos_err::access_denied:
        return 3;      // authorization
    case dos_err::file_not_found:
    case dos_err::path_not_found:
        return 8;      // not found
    case dos_err::sharing_violation:
        return 10;     // locked
    case dos_err::write_protected:
    case dos_err::drive_not_ready:
    case dos_err::write_fault:
    case dos_err::read_fault:
        return 11;     // media
    case dos_err::file_exists:
        return 12;     // already exists
    case dos_err::invalid_function:
    case dos_err::invalid_handle:
    case dos_err::not_same_device:
    case dos_err::invalid_parameter:
        return 7;      // application program error
    // general_failure has no case above, so it lands here as well.
    default:
        return 13;     // unknown
    }
}

bool is_critical_error(int err, file_op op)
{
    switch (err) {
    case EIO:
    case ENXIO:
    case ENODEV:
        return true;
    case EROFS:
        // Only a call that writes to the disk meets the write protection.
        return op == file_op::write || op == file_op::create || op == file_op::unlink || op == file_op::rename;
    default:
        return false;
    }
}

bool raise_critical_error(int &code)
{
    // Here code stays as it was, so the failing call keeps its own DOS error.
    if (handler == nullptr || in_handler) return false;
    crit_answer answer;
    {
        // The guard's block ends before the answer is acted on. std::exit does not unwind the
        // stack, so a guard still alive there would leave in_handler set during exit handlers.
        handler_guard guard;
        answer = handler();
    }
    switch (answer.action) {
    case crit_action::retry:
        return true;
    case crit_action::abort:
        std::exit(critical_abort_status);
    case crit_action::fail:
        break;
    }
    code = answer.code;
    return false;
}

void inject_file_error(int err, int calls)
{
    injected_err = err;
    injected_calls = err == 0 ? 0 : calls;
}

int take_injected_error()
{
    if (injected_calls <= 0) return 0;
    // Each call uses up one injection: after inject_file_error(EIO, 2), two calls get EIO and the
    // third gets 0.
    --injected_calls;
    return injected_err;
}

}
