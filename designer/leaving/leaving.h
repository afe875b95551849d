// Leaving the designer: the save question, eXit, Generate and the shell.
#pragma once

namespace designer {

// The save question: -1 when the user cancelled or the save failed (the
// definition stays loaded and the caller goes no further).
int ask_save();
[[noreturn]] void quit_to_front();
void cmd_exit();
void cmd_generate();
void cmd_shell();
// Deletes the page work file; safe to run twice.
void delete_work_file();

}
