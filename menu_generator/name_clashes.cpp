/*
 * Stops the run when two names from the menu definitions would produce the same identifier in the
 * generated program. check_names enters every identifier in one map with its owner, the menus
 * first and then the shown date/time fields.
 */
#include "menu_generator/name_clashes.h"
#include "menu_generator/c_text.h"
#include "menu_generator/gen_exits.h"
#include "menu_generator/gen_state.h"
#include "menu_generator/menu_file.h"
#include "menu_generator/menu_slots.h"
#include "menu_generator/menu_tree.h"
#include "menu_generator/mnuitem.h"
#include "wexlo.h"

#include <map>
#include <string>
#include <vector>

namespace menugen {

namespace {

struct owner {
    const char *title, *noun;   // "Menu", "menu"
    std::string name;
};

// A menu's name follows each of these in an identifier; a shown date/time
// field makes f_NAME and f_NAME_mask. The program's own names carry none of
// these prefixes, so only the definition's names can meet.
const char *const menu_prefixes[] = {"MAX_ENTRY_", "program_", "mnu_", "do_menu_", "dsp_text_"};

// Borrows the date/time slot for reading the main menu's fields, then frees it, and leaves slot 0
// current and the menu file closed.
std::vector<std::string> shown_field_names()
{
    std::vector<std::string> names;
    gen.menu_name = gen.main_name;
    open_menu(0);
    setup_slot(date_slot);
    build_lst(next_datefld);
    for (auto *m = static_cast<mnuitem *>(first_lst()); m; m = static_cast<mnuitem *>(next_lst()))
        if (m->flags & show_datefld) names.push_back(m->name);
    free_lst(free_datefld);
    select_slot(0);
    close_menu();
    return names;
}

void claim(std::map<std::string, owner> &taken, const std::string &id, const owner &by)
{
    // emplace leaves an existing entry untouched, so on a clash the map still holds the first
    // owner for the message.
    auto [at, fresh] = taken.emplace(id, by);
    if (fresh) return;
    const owner &first = at->second;
    gen_fail("%s name \"%s\" cannot be used:\n%s is also declared for %s \"%s\"", by.title, by.name.c_str(), id.c_str(),
             first.noun, first.name.c_str());
}

}

void check_names()
{
    std::map<std::string, owner> taken;
    for (const mnunode &node : menu_tree())
        for (const char *prefix : menu_prefixes) claim(taken, prefix + node.name, {"Menu", "menu", node.name});
    for (const std::string &name : shown_field_names()) {
        // Menu names passed this test in open_menu; field names have not been tested yet.
        if (!c_ident_part(name))
            gen_fail("Date/time field name \"%s\" cannot be used: it must be letters, digits and '_' only",
                     name.c_str());
        // Fields a and a_mask clash: the first claims f_a_mask for its mask, the second claims it
        // for the field itself.
        const owner field{"Date/time field", "date/time field", name};
        claim(taken, "f_" + name + "_mask", field);
        claim(taken, "f_" + name, field);
    }
}

}
