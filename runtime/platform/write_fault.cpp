/*
 * Counts file writes down to one armed fault, set by a call or, when no call came before the first
 * count, by the environment.
 */
#include "runtime/platform/write_fault.h"

#include <cstdlib>
#include <initializer_list>

namespace platform {

namespace {

long writes_left = 0;   // 0: no fault armed
write_fault armed = write_fault::none;
bool from_environment_read = false;

void read_environment()
{
    from_environment_read = true;
    struct armed_by { const char *name; write_fault kind; };
    // With both variables set the later entry wins, since arming replaces the earlier fault.
    for (const armed_by a : {armed_by{"WEXLO_FAIL_WRITE", write_fault::short_write},
                             armed_by{"WEXLO_KILL_WRITE", write_fault::end_process}}) {
        const char *v = std::getenv(a.name);
        const long n = v != nullptr ? std::strtol(v, nullptr, 10) : 0;
        if (n > 0) arm_write_fault(n, a.kind);
    }
}

}

void arm_write_fault(long n, write_fault kind)
{
    // Keeps a later environment read from replacing this setting.
    from_environment_read = true;
    writes_left = n > 0 ? n : 0;
    armed = n > 0 ? kind : write_fault::none;
}

write_fault take_write_fault()
{
    if (!from_environment_read) read_environment();
    // Armed with 3, two calls return none and the third the fault.
    if (writes_left <= 0 || --writes_left > 0) return write_fault::none;
    const write_fault now = armed;
    armed = write_fault::none;
    return now;
}

}
