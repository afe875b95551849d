// What shows video memory and brings input: a terminal, or the headless stand-in
// that tests and key scripts drive.
#pragma once

namespace platform {

struct backend {
    const char *name;
    void (*present)();             // show what changed in video memory
    void (*fill)(int timeout_ms);  // queue input that has arrived (0: do not wait, -1: wait)
    void (*suspend)();             // hand the terminal back (exit, chain, a command); idempotent
    void (*resume)();              // take it again after a command; the next present repaints all
};

backend &current_backend();
void set_backend(const backend &b);

// Chooses the backend once: headless when WEXLO_KEYS names a key script (or a
// test set it up), else the terminal. Sets the video mode and mouse presence.
void start();
bool started();

void present();
// Restores the terminal on every way out; safe to call more than once.
void leave();
// The same without drawing the last changes first: for a way out that may not
// allocate.
void release_terminal();
// Around a child program that uses the terminal.
void suspend_for_child();
// Every pointer move reported, also with no button held, for as long as on:
// the terminal is asked where it can do it; the headless backend always
// delivers the moves of its script.
void motion_reports(bool on);
void resume_after_child();

}
