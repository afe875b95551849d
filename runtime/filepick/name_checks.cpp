// Checks and questions about the names of definitions.
#include "wexlo.h"
#include "runtime/platform/dos_files.h"

#include <string>

namespace {

struct definition_kind {
    int dir_kind;
    const char *ext;
    const char *text;
};

// In this order: the first kind that has the name is the one reported.
constexpr definition_kind kinds[] = {
    {1, ".scr", "A Screen"},
    {2, ".rpt", "A Report"},
    {4, ".upd", "A Batch Process"},
    {3, ".mnu", "A Menu"},
};

bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

}

extern "C" {

int name_exists(const char *name)
{
    const std::string base = name != nullptr ? name : "";
    for (const definition_kind &k : kinds) {
        if (platform::file_status(dir_path((base + k.ext).c_str(), k.dir_kind))) {
            errmsg("%s %s", k.text, "of This Name Already Exists");
            return 0;
        }
    }
    return 1;
}

int ask_create(const char *kind, int help) { return yesno(help, "Non-Existent %s\nCreate it ?", kind); }

int ask_not_found(const char *name, const char *kind, int help)
{
    // The text puts kind before name, the reverse of the parameters.
    return yesno(help, "%s %s not found\ncreate it ?", kind, name);
}

int file_name_ok(const char *name)
{
    bool ok = name != nullptr && is_letter(name[0]);
    // The first character was tested above, so null and empty names have already failed and the
    // loop gets "" to walk. "a1_b.scr" passes, "1ab" does not.
    for (const char *p = name != nullptr && *name ? name + 1 : ""; ok && *p != '\0'; ++p)
        ok = is_letter(*p) || is_digit(*p) || *p == '.' || *p == '_';
    if (!ok) errmsg("Bad file name");
    return ok ? 1 : 0;
}

}
