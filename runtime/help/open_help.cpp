// open_help names the program's help file; help_msg shows one of its messages.
#include "runtime/help/help_store.h"
#include "runtime/help/help_viewer.h"
#include "runtime/paths/find_path.h"
#include "runtime/platform/dos_names.h"
#include "wexlo.h"

#include <string>

namespace {

using help::store;

void (*help_hook)(int) = nullptr;

void display_help(int n)
{
    if (store().base.empty()) return;
    const int was = cursor(0);
    help::show_help(store().base, n);
    cursor(was);
}

// Generated programs pass "NAME.hlp", the designers the bare base name.
std::string without_hlp(std::string name)
{
    constexpr std::string_view ext = ".hlp";
    if (name.size() > ext.size() && platform::same_dos_name(std::string_view(name).substr(name.size() - ext.size()), ext))
        name.resize(name.size() - ext.size());
    return name;
}

}

extern "C" int open_help(const char *name)
{
    const std::string base = without_hlp(name != nullptr ? name : "");
    // Found nowhere along PATH, the name itself stays: a new help file is then
    // made in the current directory.
    store().base = base.empty() ? std::string() : paths::find_path(base, ".hlp");
    help_hook = display_help;
    return 1;
}

extern "C" void help_msg(int number)
{
    if (number >= 0 && help_hook != nullptr) help_hook(number);
}
