// read_env and write_env: the environment file to the library's settings and
// back, the display's colour tables, key translation and mouse included.
#include "runtime/env/env_path.h"
#include "runtime/env/env_record_file.h"
#include "runtime/env/env_settings.h"
#include "wexlo.h"

#include <algorithm>

namespace {

// The record holds the colour map first; in memory the map in use comes first,
// which on a monochrome display is the monochrome one.
void take_colour_maps(const env::env_rec &r)
{
    std::copy(r.mono_map.begin(), r.mono_map.end(), colour);
    swap_colour();
    std::copy(r.colour_map.begin(), r.colour_map.end(), colour);
    if (!xmonitor) swap_colour();
}

void give_colour_maps(env::env_rec &r)
{
    if (!xmonitor) swap_colour();
    std::copy(colour, colour + 16, r.colour_map.begin());
    swap_colour();
    std::copy(colour, colour + 16, r.mono_map.begin());
    swap_colour();
    if (!xmonitor) swap_colour();
}

}

extern "C" void read_env(void)
{
    std::optional<env::env_rec> r = env::load_env_record(env::env_path());
    if (!r) {
        // The colour tables and the key translation stay as the video start-up set them.
        env::set_env_defaults();
        lefty_mouse = 0;
        return;
    }
    take_colour_maps(*r);
    env::take_settings(*r);
    std::copy(r->ttykeys.begin(), r->ttykeys.end(), ttykeys);
    lefty_mouse = r->lefty_mouse;
}

extern "C" void write_env(void)
{
    env::env_rec r;
    env::give_settings(r);
    give_colour_maps(r);
    std::copy(ttykeys, ttykeys + 256, r.ttykeys.begin());
    r.lefty_mouse = static_cast<std::int16_t>(lefty_mouse);
    env::store_env_record(env::env_path(), r);
}
