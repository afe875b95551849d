#include "runtime/env/env_path.h"
#include "runtime/platform/programs.h"

#include <optional>

namespace env {

namespace {
std::optional<std::string> home;
}

std::string env_path()
{
    if (!home) {
        // An empty HOME would put the file at the root of the file system.
        auto h = platform::env_value("HOME");
        home = h && !h->empty() ? *h : std::string(".");
    }
    std::string path = *home;
    if (path.back() != '\\') path += '\\';
    return path + "tavik.env";
}

void forget_home() { home.reset(); }

}
