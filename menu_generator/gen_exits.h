// The two ways out of the generator: back to the menu designer after any
// failure, on to the front end after success. Both replace the process.
#pragma once
#include "menu_generator/src_writer.h"

namespace menugen {

// Closes the menu and work files, drops the unfinished output and its own
// work file, and starts the menu designer again.
[[noreturn]] void back_to_designer();
// The message in a box, then back_to_designer.
[[noreturn]] void gen_fail(const char *format, ...) MG_PRINTF(1, 2);
[[noreturn]] void gen_success();
// More entries on one page than the converter's table holds: the message, then
// the front end with "kelvar"; the unfinished output and the work file go.
[[noreturn]] void gen_overflow();

// Tests run the passes in-process: failures then throw this instead.
struct gen_failure {
    std::string message;
};
void throw_on_failure(bool on);

}
