// Whether a process of this machine still runs.
#pragma once

namespace platform {

int process_id();
bool process_alive(int pid);

}
