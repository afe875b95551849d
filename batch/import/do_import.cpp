// File Import: an old batch definition and its tables' templates made into a
// new definition, which the designer then holds as any other (Save writes it).
#include "batch/import/batch_import.h"
#include "model/canvas/canvas.h"
#include "model/hooks/definition_hooks.h"
#include "screen/import/import_run.h"

namespace batch {

namespace {

const defhdr &new_header() { return upd_imp().hdr; }

// The new layout starts empty: no old layout is read.
void layout()
{
    if (cnv.page_fd < 0 && def_calls.load_layout != nullptr) def_calls.load_layout();
}

constexpr screen::import_steps batch_import{4, "*.upd", "New Batch Name:", open_import, new_header, layout,
                                            load_import, close_upd_import};

}

void do_import() { screen::run_import(batch_import); }

}
