// The suite-wide menu templates with their command hooks, and the live menus
// that prune_menus builds from them: only entries whose hook a designer wrote
// reach the live menus.
#pragma once
#include "wexlo.h"

namespace designer {

using command = void (*)();

enum bar_entry {
    bar_file, bar_maintenance, bar_compute, bar_design, bar_document, bar_sort, bar_load, bar_keys,
    bar_conditions, bar_menu_opts, bar_extras, bar_generate, bar_clear, bar_fe_data, bar_fe_generate,
    bar_fe_compile, bar_fe_options, bar_count
};

enum file_entry {
    file_open, file_new, file_save, file_save_as, file_copy, file_rename, file_delete, file_header,
    file_import, file_export, file_shell, file_exit, file_about, file_info, file_shell2, file_exit2,
    file_count
};

enum design_entry { design_report, design_screen, design_count };
enum generate_entry { generate_code, generate_document, generate_count };

// The hook arrays, one per template, null in the program image.
struct menu_hooks {
    command bar[bar_count];
    command file[file_count];
    command design[design_count];
    command generate[generate_count];
};

menu_hooks &hooks();

// Marks an entry that opens its pull-down; never called.
extern "C" void menu_stub(void);

void prune_menus();
void build_menus();

// The live menus (valid after prune_menus).
menu_item *live_bar();
menu_item *live_file();
menu_item *live_design();
menu_item *live_generate();

}
