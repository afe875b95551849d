/*
 * Fills the part of the hook table that the designers share. prune_menus later reads the same
 * table through hooks() and leaves out entries that are null, so this has to run after the table
 * is cleared and before build_menus.
 */
#include "designer/startup/common_hooks.h"
#include "designer/definition/file_commands.h"
#include "designer/leaving/leaving.h"
#include "designer/document/doc_menu.h"
#include "designer/startup/awaiting_definition.h"
#include "designer/startup/menu_templates.h"

namespace designer {

void write_common_hooks()
{
    auto &h = hooks();
    h.bar[bar_file] = menu_stub;
    h.bar[bar_maintenance] = cmd_data;
    h.bar[bar_compute] = cmd_computes;
    h.bar[bar_extras] = cmd_extras;
    // prune_menus writes this stub too whenever the Generate pull-down keeps an entry.
    h.bar[bar_generate] = menu_stub;
    h.file[file_open] = cmd_open;
    h.file[file_new] = cmd_new;
    h.file[file_save] = cmd_save;
    h.file[file_save_as] = cmd_save_as;
    h.file[file_copy] = cmd_copy;
    h.file[file_rename] = cmd_rename;
    h.file[file_delete] = cmd_delete;
    h.file[file_header] = cmd_header;
    h.file[file_shell] = cmd_shell;
    h.file[file_exit] = cmd_exit;
    h.generate[generate_code] = cmd_generate;
    h.generate[generate_document] = doc_program;
}

}
