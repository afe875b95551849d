#include "runtime/platform/process_alive.h"

#include <cerrno>
#include <csignal>
#include <unistd.h>

namespace platform {

int process_id() { return static_cast<int>(::getpid()); }

bool process_alive(int pid)
{
    if (pid <= 0) return false;
    // Signal 0 tests for the process; a process of another user still exists.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

}
