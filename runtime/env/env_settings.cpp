/*
 * Holds the settings for the run, partly in C globals that other code can change directly and
 * partly in private variables behind accessors. Loading goes through take_settings, or
 * set_env_defaults when there is no record, and give_settings gathers the current values for
 * saving, so changes made to the globals in between are saved too. The key words are kept
 * elsewhere and reached through set_key_word and key_word.
 */
#include "runtime/env/env_settings.h"
#include "runtime/env/key_words.h"
#include "wexlo.h"

#include <algorithm>
#include <array>
#include <cstring>

extern "C" {
char editorname[env::editor_max + 1] = "";
// The same values as default_opts, which set_env_defaults restores: change both together, or a
// start without a file differs from the initial state.
int env_opts[10] = {1, 95, 0, 0, 1, 1, 1, 0, 1, 0};
int env_compress = 1;
}

namespace env {

namespace {

const std::array<const char *, dir_count> default_dirs = {
    ".\\", ".\\exe", ".\\menus", ".\\records", ".\\reports", ".\\screens", ".\\src", ".\\batches",
};
constexpr std::array<short, 10> default_opts = {1, 95, 0, 0, 1, 1, 1, 0, 1, 0};

std::array<std::string, dir_count> directories = {
    default_dirs[0], default_dirs[1], default_dirs[2], default_dirs[3],
    default_dirs[4], default_dirs[5], default_dirs[6], default_dirs[7],
};
std::int16_t spare1 = 1;
std::int16_t spare2 = 7;
std::string spare = "";

void set_editorname(const std::string &name)
{
    // Cut to 10 characters so that the eleventh byte is left for the NUL.
    std::size_t n = std::min<std::size_t>(name.size(), editor_max);
    std::memcpy(editorname, name.data(), n);
    editorname[n] = '\0';
}

}

void set_env_defaults()
{
    set_editorname("");
    spare1 = 1;
    spare2 = 7;
    for (int n = 0; n < dir_count; ++n) directories[n] = default_dirs[n];
    std::copy(default_opts.begin(), default_opts.end(), env_opts);
    spare.clear();
    env_compress = 1;
    for (int n = 0; n < word_count; ++n) set_key_word(n, key_word_default(n));
}

void take_settings(const env_rec &r)
{
    spare1 = r.spare_setting1;
    set_editorname(r.editorname);
    spare2 = r.spare_setting2;
    for (int n = 0; n < dir_count; ++n) directories[n] = r.directories[n].substr(0, dir_slot);
    spare = r.spare_text.substr(0, spare_text_max);
    std::copy(r.env_opts.begin(), r.env_opts.end(), env_opts);
    env_compress = r.env_compress;
    for (int n = 0; n < word_count; ++n) set_key_word(n, r.words[n]);
}

void give_settings(env_rec &r)
{
    r.version = env_version;
    r.spare_setting1 = spare1;
    r.spare_setting2 = spare2;
    r.editorname = std::string(editorname, strnlen(editorname, editor_max));
    r.directories = directories;
    r.spare_text = spare;
    // Narrowed from int to 16 bits: an option has to stay within -32768..32767 to come back
    // unchanged.
    std::copy(env_opts, env_opts + 10, r.env_opts.begin());
    r.env_compress = env_compress;
    // The array may be the program's own and longer than the library's, so at most 10 characters
    // are saved: "Acknowledged" is stored as "Acknowledg".
    for (int n = 0; n < word_count; ++n) r.words[n] = std::string(key_word(n), strnlen(key_word(n), word_max));
    // lefty_mouse, the colour maps and ttykeys come from the display's globals.
}

// Refers to the live string, so a later take_settings or set_env_defaults changes what the caller
// sees.
const std::string &env_directory(int n) { return directories[n]; }
std::int16_t spare_setting1() { return spare1; }
std::int16_t spare_setting2() { return spare2; }
const std::string &spare_text() { return spare; }

}
