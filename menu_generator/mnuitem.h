// The prompt item: one entry of a menu's list slot, made from a prompt record.
#pragma once
#include <cstdint>
#include <string>

namespace menugen {

struct mnuitem {
    std::string name;            // up to 10 characters
    std::string text;            // up to 30
    std::string action;          // up to 20
    int text_len = 0;
    int screen = 1, row = 1, col = 1;
    int attr = 1;
    char submenu = 'N', command = 'N';
    int sub_row = 0, sub_col = 0;
    int word72 = 0, word74 = 0;
    int order = 0;
    int spare1 = 0, spare2 = 0;
    unsigned flags = 0;
    int list_number = 0;
};

mnuitem *new_prompt();
// Release function for free_lst.
void free_datefld(void *item);
// List generators for build_lst over the open menu file.
void *next_prompt();
void *next_datefld();
// sort_lst compare: a comes after b when its order word is greater.
int cmp_order(void *a, void *b);

}
