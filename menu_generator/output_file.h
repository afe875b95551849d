// The generated file: written to a work file of its own in the source directory
// and put in place under "NAME.c" only when the whole program was written, so
// that a failure never destroys the last good source or leaves a partial one.
#pragma once
#include <string>
#include <string_view>

namespace menugen {

// Creates the work file for target (a name in the source directory), with the
// mode of any new file; false when it cannot be created.
bool open_output(const std::string &target);
// Output kept in memory only (tests, the benchmark).
void open_output_memory();
bool output_open();
void out_bytes(std::string_view bytes);
// What was written since the output was opened in memory.
const std::string &output_text();
// Flushes, closes and renames the work file onto the target; false after any
// failed or short write (a full disk) or a failed rename.
bool commit_output();
// Closes and deletes the work file; the target is left as it was.
void discard_output();
// The path of the file put in place by commit_output.
const std::string &output_target();

}
