// What the painter asks of the designer core, which it may not call itself:
// filled by the program at start-up, left null in tests that need none.
#pragma once

struct elemrec;

struct definition_hooks {
    // The loaded definition's layout expanded into the page work file; < 0 when
    // it could not be (the designer has then left to the front end already).
    int (*load_layout)() = nullptr;
    // The region choice that gives an element another area; row -1 when the
    // painter asks (the list windows pass their row).
    void (*move_to_area)(int row, elemrec *elem) = nullptr;
};

extern definition_hooks def_calls;
