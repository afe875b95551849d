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
    // The condition editor over the dictionary's computes node: 1 when the
    // condition named prefix + item has tokens afterwards.
    int (*edit_cond)(const char *prefix, const char *item, int help, const char *caption, int occurrence,
                     int list_no) = nullptr;
    // Conditions whose name from its first blank on starts with code's first
    // four characters, for that occurrence and list.
    int (*count_conds)(const char *table_name, const char *code, int index, int list_no) = nullptr;
};

extern definition_hooks def_calls;
