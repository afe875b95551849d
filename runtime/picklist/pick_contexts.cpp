// The table of pick contexts: one per pick window, keyed by the address of
// the window's handle variable.
#include "wexlo.h"

#include <array>
#include <cstdlib>

namespace {
std::array<pick_ctx *, PICK_CONTEXTS> contexts{};
}

extern "C" pick_ctx *get_pick(int *handle)
{
    if (sel_w(handle) == 0) return nullptr;
    for (pick_ctx *c : contexts)
        if (c != nullptr && c->window == handle) return c;
    for (pick_ctx *&slot : contexts) {
        if (slot != nullptr) continue;
        slot = static_cast<pick_ctx *>(xalloc(sizeof(pick_ctx)));
        slot->window = handle;
        slot->result = -1;   // zero-filled it would name ll handle 0
        return slot;
    }
    return nullptr;
}

extern "C" int free_pick(int *handle)
{
    for (pick_ctx *&slot : contexts) {
        if (slot == nullptr || slot->window != handle) continue;
        *slot = pick_ctx{};
        slot->result = -1;
        std::free(slot);
        slot = nullptr;
        return 0;
    }
    return -1;
}
