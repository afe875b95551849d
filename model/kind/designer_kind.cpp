/*
 * Keeps a pointer to the current designer table, not a copy, so the table must outlive its use.
 */
#include "model/kind/designer_kind.h"
#include "wexlo.h"

namespace {
const designer_kind *current = nullptr;
}

const designer_kind &kind()
{
    if (current == nullptr) fatal("No designer table");
    return *current;
}

void use_kind(const designer_kind &k) { current = &k; }

bool kind_set() { return current != nullptr; }
