// What the painter asks of the designer core, which it may not call itself:
// filled by the program at start-up, left null in tests that need none.
#pragma once

struct definition_hooks {
    // The loaded definition's layout expanded into the page work file; < 0 when
    // it could not be (the designer has then left to the front end already).
    int (*load_layout)() = nullptr;
};

extern definition_hooks def_calls;
