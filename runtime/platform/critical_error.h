// DOS's critical-error hook (interrupt 24h) over the platform's file and device
// calls. A call that meets an error DOS sends there (device not ready, write
// fault, general failure, a write-protected disk: EIO, ENXIO, ENODEV, and EROFS
// on a call that writes) asks the registered handler what to do: fail the call
// with an error code, make it again, or end the program. Without a handler the
// call just fails, as with DOS's own handler answering Fail.
#pragma once
#include "runtime/platform/dos_errors.h"

namespace platform {

// Extended error information, as DOS function 59h gives it for the last
// failing call.
struct extended_error {
    int code = 0;          // the DOS error number
    int error_class = 0;
    int locus = 0;
};

namespace err_locus {
constexpr int unknown = 1;
constexpr int block_device = 2;    // a disk file
constexpr int network = 3;
constexpr int serial_device = 4;   // what DOS calls a character device
constexpr int memory = 5;
}

enum class crit_action { fail, retry, abort };

struct crit_answer {
    crit_action action = crit_action::fail;
    int code = 0;   // fail: the error code the failing call returns
};

// The handler asks dos_extended_error() what went wrong.
using critical_handler = crit_answer (*)();

// DOS ends the program with this status when the handler answers Abort.
constexpr int critical_abort_status = 1;

// Null (the default) removes the handler.
void set_critical_handler(critical_handler handler);

extended_error dos_extended_error();
// Function 59h's answer, as the file calls leave it (and tests set it).
void set_extended_error(const extended_error &e);

// The error class DOS gives with a DOS error number.
int error_class_of(int dos_code);

// Whether DOS sends err of a call of kind op to the critical-error handler. A
// full disk is not one of them: writes report it as a short count.
bool is_critical_error(int err, file_op op);

// Runs the handler for the extended error already set. Returns true when the
// call is to be made again; on Fail, code becomes the handler's error code; on
// Abort the program ends. A call that fails inside the handler does not raise
// it again.
bool raise_critical_error(int &code);

// Tests: the next `calls` file calls fail with err before they reach the
// system (0 clears).
void inject_file_error(int err, int calls = 1);
// The injected error for the call about to be made, or 0.
int take_injected_error();

}
