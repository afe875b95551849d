// Start-up and leaving of the platform layer.
#include "runtime/platform/backend.h"
#include "runtime/platform/console.h"
#include "runtime/platform/headless.h"
#include "runtime/platform/terminal_backend.h"

#include <cstdlib>
#include <cstring>

namespace platform {

namespace {
void nothing() {}
void no_input(int) {}
// Stands in until set_backend runs, so that calls through the current backend do nothing instead
// of failing.
backend active{"none", nothing, no_input, nothing, nothing};
bool chosen = false;
bool leave_registered = false;
void leave_at_exit() { leave(); }
}

backend &current_backend() { return active; }

void set_backend(const backend &b)
{
    active = b;
    chosen = true;
    // Backends can be set repeatedly, but one exit handler is enough: it acts on whichever is
    // active at exit.
    if (!leave_registered) {
        leave_registered = true;
        std::atexit(leave_at_exit);
    }
}

void start()
{
    // Keeps a backend that was set before start-up, such as one from use_headless.
    if (chosen) return;
    if (!headless_from_environment()) start_terminal_backend();
}

bool started() { return chosen; }

void present() { active.present(); }

void leave()
{
    // What the last refresh drew stays visible: no alternate screen to leave.
    active.present();
    // Suspending comes after the last present, so that the final screen is drawn while the backend
    // is still running.
    active.suspend();
}

void release_terminal() { active.suspend(); }

void suspend_for_child()
{
    active.present();
    active.suspend();
}

void resume_after_child() { active.resume(); }

void motion_reports(bool on)
{
    if (std::strcmp(active.name, "terminal") == 0) terminal_motion_reports(on);
}

}
