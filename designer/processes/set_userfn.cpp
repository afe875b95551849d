// User function: the name of a C function of the source directory that the
// generated program calls for the element, and the editor on its source.
#include "designer/dialogs/field_dialog.h"
#include "designer/processes/combo_rules.h"
#include "designer/processes/element_dialogs.h"
#include "model/kind/designer_kind.h"
#include "model/records/pflags.h"
#include "model/records/text_field.h"
#include "runtime/chain/run_argv.h"
#include "runtime/platform/dos_names.h"
#include "runtime/platform/programs.h"
#include "wexlo.h"

#include <array>
#include <cctype>

namespace designer {

namespace {

constexpr int source_dir = 5;

// The name field until it holds a name that can stand in C source; false for
// Esc. A name picked with F2 is taken as it stands, without a further Enter.
bool ask_name(std::array<char, 16> &value)
{
    static char picture[] = "Cccccccc";
    FIELD f = {2, 5, 0, value.data(), picture, 113, 8, 0, REVVID, NORMAL, 0, nullptr, text_input, nullptr, nullptr};
    for (;;) {
        const int key = field_dialog({12, kind().dialog_col.function_name, 3, 20, " Function Name "}, f, true, K_F2);
        if (key == K_ESC) return false;
        if (key == K_F2) {
            char picked[16] = {};
            if (pick_file(8, 30, 12, dir_path("", source_dir), "*.c", picked, 99) == 0) set_text(value, picked);
        }
        const std::string name(value.data());
        if (name.empty()) continue;
        if (c_identifier(name)) return true;
        // A file name from the picker may hold what no C name may.
        errmsg("Invalid Function Name %s", name.c_str());
    }
}

}

bool c_identifier(const std::string &name)
{
    if (name.empty()) return false;
    const auto first = static_cast<unsigned char>(name[0]);
    if (!std::isalpha(first) && first != '_') return false;
    for (const char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

void set_userfn(elemrec &e)
{
    if (!combo_ok(e, PF_FUNCTION)) return;
    const int answer = change_or_delete((e.pflags & PF_FUNCTION) != 0, " User Function ");
    if (answer == answer_leave) return;
    if (answer == answer_delete) {
        e.pflags &= ~PF_FUNCTION;
        return;
    }
    std::array<char, 16> value{};
    set_text(value, text(e.function).substr(0, 8));
    if (!ask_name(value)) return;
    set_text(e.function, value.data());
    e.pflags |= PF_FUNCTION;
    offer_edit(e);
}

void offer_edit(const elemrec &e)
{
    if (yesno(66, "Edit this file ? ") != 1) return;
    run_editor(std::string(text(e.function)), ".c");
}

void run_editor(const std::string &name, const char *extension)
{
    const auto saved = platform::current_directory();
    // The configured directory is written the DOS way, in any case.
    platform::change_directory(platform::resolve_existing(dir_path("", source_dir)));
    if (editorname[0] == '\0')
        errmsg("Cannot Edit - Editor Not Selected");
    else if (name.empty())
        errmsg("Cannot Edit - No file specified");
    else if (runner::run_argv({editorname, name + extension}) != 0)
        errmsg("Cannot Edit - Cannot Find Editor");
    if (saved) platform::change_directory(*saved);
}

}
