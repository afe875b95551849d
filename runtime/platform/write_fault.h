// A fault in the file writes, for tests that prove a save all or nothing: the
// n-th write of the program (counted from 1 over every write of the file
// services) comes back short, as on a full disk, or the program ends there as
// under kill -9. Armed from the environment for the real programs
// (WEXLO_FAIL_WRITE=n, WEXLO_KILL_WRITE=n) or by a call in-process.
#pragma once

namespace platform {

enum class write_fault { none, short_write, end_process };

// The fault at the n-th write from now (n from 1); n 0 disarms.
void arm_write_fault(long n, write_fault kind);
// What the write about to be made is to do; counts it.
write_fault take_write_fault();

}
