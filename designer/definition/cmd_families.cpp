// File Copy, Rename and Delete: every file of the chosen base names in the
// definition directory goes with them.
#include "designer/definition/file_commands.h"
#include "model/kind/designer_kind.h"
#include "designer/definition/definition.h"
#include "designer/leaving/leaving.h"
#include "designer/startup/designer_state.h"
#include "wexlo.h"

namespace designer {

namespace {

// Either sign is enough: the flag, or a definition that is open without it.
bool loaded() { return (def_flags & def_loaded) != 0 || definition_loaded(); }
void clear_loaded() { def_flags = static_cast<std::int16_t>(def_flags & ~def_loaded); }

}

void cmd_copy()
{
    if (ask_save() < 0) return;
    // Remembered before the files are closed, so that the same answer decides on opening them
    // again; the definition stays loaded through the copy.
    const bool was_loaded = loaded();
    if (was_loaded) close_def_files();
    copy_files(5, 10, def_dir().c_str(), def_pattern().c_str(), 99);
    if (was_loaded) reopen_def_files();
    cursor(OFF);
}

void cmd_rename()
{
    if (ask_save() < 0) return;
    // Unlike a copy, a rename can take the files away under the loaded definition, so it is
    // released first and not opened again.
    if (loaded()) release_def();
    delete_work_file();
    move_files(5, 12, def_dir().c_str(), def_pattern().c_str(), 99);
    clear_loaded();
    cursor(OFF);
}

void cmd_delete()
{
    if (ask_save() < 0) return;
    // The definition lets go of its files before the dialog can delete them, and none is loaded
    // afterwards.
    if (loaded()) release_def();
    delete_work_file();
    delete_dialog(5, 12, def_dir().c_str(), def_pattern().c_str(), 99);
    clear_loaded();
    cursor(OFF);
}

}
