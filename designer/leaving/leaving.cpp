/*
 * Runs the ways out of the designer, with the request and change bits in def_flags as the shared
 * state. A command sets its request bit and calls ask_save, which may save, discard or withdraw
 * the request. The command then tests both the result and the bit before it releases the
 * definition and chains to the next program.
 */
#include "designer/leaving/leaving.h"
#include "designer/definition/definition.h"
#include "designer/lists/check_menu_sel.h"
#include "model/kind/designer_kind.h"
#include "designer/startup/designer_state.h"
#include "designer/definition/def_state.h"
#include "model/canvas/planes.h"
#include "runtime/platform/dos_files.h"
#include "wexlo.h"

namespace designer {

namespace {

void clear_flags(int bits) { def_flags = static_cast<std::int16_t>(def_flags & ~bits); }
bool has(int bit) { return (def_flags & bit) != 0; }

// Not saved: a new definition's files go; the bits of the change are cleared.
void not_saved()
{
    // The files must go before the bits are cleared, since def_new is what tells that they are to
    // be deleted.
    if (has(def_new)) del_def_set();
    clear_flags(def_modified | def_new);
}

// A save that fails keeps the definition and the designer: false.
bool save_now()
{
    if (!save_def()) return false;
    clear_flags(def_modified | def_new);
    return true;
}

void remove_title_window()
{
    if (top_w(&title_w)) delete_w();
}

}

void delete_work_file()
{
    // It lies in the definition directory, where it was made.
    if (work_name[0] != '\0') platform::unlink(def_dir_path(work_name));
}

// A return of 0 does not mean the user agreed to leave: refusing the exit question also gives 0
// and only clears def_exit_requested, so callers must test their request bit again.
int ask_save()
{
    const bool requested = has(def_exit_requested) || has(def_generate_requested);
    if (requested && has(def_modified)) {
        const int answer = yesnocancel(98, "Save Changes ? ");
        if (answer < 0) {
            clear_flags(has(def_exit_requested) ? def_exit_requested : def_generate_requested);
            clear_flags(def_new);
            return -1;
        }
        // Here 1 is yes, a negative answer was cancel, and anything else discards the changes.
        if (answer != 1) not_saved();
        else if (!save_now()) {
            clear_flags(def_exit_requested | def_generate_requested);
            return -1;
        }
        return 0;
    }
    if (!has(def_modified)) {
        if (has(def_exit_requested) && !yesno(98, "Exit Program ? ")) clear_flags(def_exit_requested);
        clear_flags(def_modified | def_new);
        return 0;
    }
    // Without a pending request the question has no cancel, so only a failed save gives -1.
    if (!yesno(98, "Save Changes ? ")) not_saved();
    else if (!save_now()) return -1;
    return 0;
}

void quit_to_front()
{
    release_def();
    delete_work_file();
    remove_title_window();
    chain("tavik", kind().front_macro, NULL);
}

void cmd_exit()
{
    def_flags = static_cast<std::int16_t>(def_flags | def_exit_requested);
    if (ask_save() < 0) return;
    if (!has(def_exit_requested)) return;
    release_def();
    free_canvas();
    delete_work_file();
    quit_to_front();
}

void cmd_generate()
{
    def_flags = static_cast<std::int16_t>(def_flags | def_generate_requested);
    // Every way back to the bar clears the request.
    struct clear_request {
        ~clear_request() { clear_flags(def_generate_requested); }
    } on_return;
    if (!need_definition()) return;
    // check_menu_sel looks at the current list, so list 17 is selected for it and list 0 again on
    // both paths.
    sel_lst(17);
    if (check_menu_sel() != 0) {
        sel_lst(0);
        return;
    }
    sel_lst(0);
    // Read before ask_save, which clears def_new.
    const bool was_new = has(def_new);
    if (ask_save() < 0) return;
    if (!has(def_generate_requested)) return;
    // A new definition just abandoned unsaved is gone: nothing to generate.
    if (was_new && !has(def_loaded)) return;
    // The string keeps its own copy of the name for chain, past release_def.
    const std::string name = def_name();
    release_def();
    free_canvas();
    delete_work_file();
    remove_title_window();
    chain("trel", kind().kind_digit, name.c_str(), NULL);
}

void cmd_shell() { do_cmd(NULL); }

}
