// Each word is a weak alias of the library's own 11-byte array: a generated menu
// program that defines, say, accept_prompt itself links without a duplicate
// symbol, and its definition is the one every library routine then shows.
#include "runtime/env/key_words.h"
#include "runtime/env/env_rec.h"
#include "wexlo.h"

#include <algorithm>
#include <array>
#include <cstring>

#define KEY_WORD(name, text)                                              \
    extern "C" {                                                          \
    char wexlo_own_##name[env::word_max + 1] = text;                      \
    extern char name[env::word_max + 1] __attribute__((weak, alias("wexlo_own_" #name))); \
    }

KEY_WORD(accept_prompt, "Accept")
KEY_WORD(cancel_prompt, "Cancel")
KEY_WORD(exit_prompt, "Exit")
KEY_WORD(help_prompt, "Help")
KEY_WORD(menu_prompt, "Menu")
KEY_WORD(no_prompt, "No")
KEY_WORD(ok_prompt, "Ok")
KEY_WORD(popup_prompt, "Popup")
KEY_WORD(select_prompt, "Select")
KEY_WORD(toggle_prompt, "Toggle")
KEY_WORD(yes_prompt, "Yes")
KEY_WORD(res_prompt, "Resize")
KEY_WORD(move_prompt, "Move")
KEY_WORD(choice_prompt, "Choices")
KEY_WORD(scroll_prompt, "Scroll")
KEY_WORD(rescan_prompt, "Rescan")
KEY_WORD(invoke_prompt, "Invoke")
KEY_WORD(cont_prompt, "Continue")

namespace env {

namespace {

struct key_word_slot {
    const char *default_text;
    char *own;      // the library's array
    char *in_use;   // what the name resolves to in this program
};

#define SLOT(name, text) {text, wexlo_own_##name, name}
const std::array<key_word_slot, word_count> slots = {{
    SLOT(accept_prompt, "Accept"),   SLOT(cancel_prompt, "Cancel"), SLOT(exit_prompt, "Exit"),
    SLOT(help_prompt, "Help"),       SLOT(menu_prompt, "Menu"),     SLOT(no_prompt, "No"),
    SLOT(ok_prompt, "Ok"),           SLOT(popup_prompt, "Popup"),   SLOT(select_prompt, "Select"),
    SLOT(toggle_prompt, "Toggle"),   SLOT(yes_prompt, "Yes"),       SLOT(res_prompt, "Resize"),
    SLOT(move_prompt, "Move"),       SLOT(choice_prompt, "Choices"), SLOT(scroll_prompt, "Scroll"),
    SLOT(rescan_prompt, "Rescan"),   SLOT(invoke_prompt, "Invoke"), SLOT(cont_prompt, "Continue"),
}};
#undef SLOT

// The comparison must not be folded at compile time: only the linker knows
// whether the weak name stayed ours.
bool holds(int n)
{
    char *volatile in_use = slots[n].in_use;
    return in_use == slots[n].own;
}

}

bool library_holds_word(int n) { return n >= 0 && n < word_count && holds(n); }

void set_key_word(int n, const std::string &text)
{
    if (!library_holds_word(n)) return;
    std::size_t len = std::min<std::size_t>(text.size(), word_max);
    std::memcpy(slots[n].own, text.data(), len);
    slots[n].own[len] = '\0';
}

const char *key_word(int n) { return slots[n].in_use; }
const char *key_word_default(int n) { return slots[n].default_text; }

}
