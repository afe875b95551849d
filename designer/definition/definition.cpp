#include "designer/definition/definition.h"
#include "model/canvas/canvas.h"
#include "model/canvas/page_store.h"
#include "designer/computes/co_file.h"
#include "designer/dict_nodes/dict_nodes.h"
#include "designer/layout/layout_text.h"
#include "designer/layout/layout_messages.h"
#include "designer/layout/layout_names.h"
#include "designer/computes/co_file.h"
#include "runtime/platform/whole_file.h"
#include "designer/startup/designer_state.h"
#include "designer/startup/init_lists.h"
#include "wexlo.h"

#include <cstdlib>
#include <cstring>

namespace designer {

namespace {

bool loaded() { return (def_flags & def_loaded) != 0 || definition_loaded(); }

}

void close_def_files()
{
    if (!loaded()) return;
    elt_db = close_elt(elt_db);
    def_fd = close_def_file(def_fd);
    tbl_fd = close_tbl(tbl_fd);
    if (co_fd >= 0) closef(co_fd);
    co_fd = -1;
    close_work();
}

void reopen_def_files()
{
    const std::string table(def_hdr.table.data(), strnlen(def_hdr.table.data(), def_hdr.table.size()));
    open_tbl(table.c_str(), &tbl_fd);
    if (tbl_fd >= 0) elt_db = open_elt(read_tbl_head(tbl_fd).dict_name.c_str());
    if (def_fd < 0) open_def_file(def_name().c_str(), &def_fd);
    // Under a new name (save As) the computes file of that name is made.
    if (co_fd < 0 && !def_name().empty()) open_co(def_name().c_str(), &co_fd);
}

void release_lists()
{
    free_dict();
    for (int n = 0; n < LST_COUNT; ++n) {
        if (sel_lst(n) < 0) continue;
        free_lst(std::free);
        set_lst_hooks(n, 6, w_nrows - 4, 4);
        new_lst(n);
    }
    sel_lst(-1);
}

void release_def()
{
    close_def_files();
    release_lists();
    def_flags = static_cast<std::int16_t>(def_flags & ~(def_loaded | def_new | def_modified));
}

void del_def_set()
{
    close_def_files();
    del_def_set(def_name().c_str());
}

bool save_def()
{
    if (!need_definition()) return false;
    layout_def &ld = def_layout();
    // Every file is written whole under a temporary name first; only when all
    // of them are on the disk do they take the old ones' places. A failure
    // shows its file and leaves every old file, the definition in the
    // designer and the modified bit as they were.
    const std::string name = def_name();
    struct staged {
        std::string path;
        const char *not_saved;
        platform::whole_file out;
        explicit staged(std::string p, const char *msg) : path(std::move(p)), not_saved(msg), out(path) {}
    };
    staged files[] = {staged{text_path(ld), layout_msg::not_saved}, staged{def_file_path(name), msg_not_saved},
                      staged{co_path(name.c_str()), msg_not_saved}};
    if (write_canvas(ld, files[0].out) != 0) return false;
    defhdr hdr;
    write_items(files[1].out, hdr);
    const int next_free = write_co(files[2].out);
    for (staged &f : files)
        if (!f.out.finish()) {
            errmsg(f.not_saved, file_part(f.path.c_str()));
            return false;
        }
    for (staged &f : files)
        if (!f.out.put_in_place()) {
            errmsg(f.not_saved, file_part(f.path.c_str()));
            return false;
        }
    saved_canvas();
    saved_items(hdr);
    saved_co(name.c_str(), &co_fd, next_free);
    // Saved, a new definition is new no more: dropping later changes must not
    // delete the files just written.
    def_flags = static_cast<std::int16_t>(def_flags & ~(def_modified | def_new));
    return true;
}

}
