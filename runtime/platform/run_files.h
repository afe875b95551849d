// The files a run makes for its own use (the page work file, the temporary
// files of a save under way), which every way out removes: exit, a fatal
// error, chain, and the signals that end the program. The removal is
// async-signal-safe and happens only in the process that noted the files,
// never in a child forked from it.
#pragma once
#include <string_view>

namespace platform {

// An existing file made by this run, to go when the run ends.
void note_run_file(std::string_view name);
// No longer this run's to remove (deleted, or put in another file's place).
void forget_run_file(std::string_view name);
bool is_run_file(std::string_view name);

// Deletes every file still noted. Safe from a signal handler and safe twice.
void remove_run_files();

}
