// File Save and File save As.
#include "designer/definition/file_commands.h"
#include "model/kind/designer_kind.h"
#include "designer/definition/definition.h"
#include "designer/startup/designer_state.h"
#include "wexlo.h"

#include <algorithm>

namespace designer {

bool keep_layout_on_create = false;

void cmd_save() { save_def(); }

void cmd_save_as()
{
    if (!need_definition()) return;
    const std::string old_name = def_name();
    close_def_files();

    int win = 0;
    ncreate_w(5, 5, 3, 30, &win);
    keys_w(K_F1, help_prompt, 0);
    frame_w(boxset, 5);
    disp_w(2, 3, NORMAL, "%s", kind().name_label);
    // The layout in the page work file goes under the new name as it stands.
    keep_layout_on_create = true;
    const int key = ask_def_name();
    keep_layout_on_create = false;
    if (top_w(&win)) delete_w();

    if (key == K_ESC) def_name() = old_name;
    reopen_def_files();
    if (key == K_ESC) return;
    def_hdr.text_file.fill('\0');
    std::copy_n(def_name().begin(), std::min(def_name().size(), def_hdr.text_file.size() - 1),
                def_hdr.text_file.begin());
    // The header goes with the rest of the file, written whole by the save.
    save_def();
    show_def_name();
}

}
