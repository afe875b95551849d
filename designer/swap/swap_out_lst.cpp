/*
 * Writes a list to its own file as fixed-size records and then frees its nodes, or only resets its
 * count when swapping is off or the list has no head. The state words carry the record count and
 * the swapped mark over to swap_in_lst, which trusts neither more than the file's length.
 */
#include "designer/swap/swap_file.h"
#include "designer/swap/swap_lists.h"
#include "model/records/elemrec.h"
#include "wexlo.h"

#include <array>
#include <cstdio>
#include <cstdlib>

namespace designer {

std::int16_t swapping = 0;

std::string swap_name(int n)
{
    char name[24];
    std::snprintf(name, sizeof name, "list%d", n);
    return name;
}

void swap_out_lst(int n)
{
    int count = 0, swapped = 0, in_use = 0;
    if (get_lst_state(n, &count, &swapped, &in_use) < 0) return;
    if (!swapping || lst_tab[n].head == nullptr) {
        count = 0;
        set_lst_state(n, &count, &swapped, &in_use);
        return;
    }
    const std::string name = swap_name(n);
    const int fd = openf(name.c_str(), 2, static_cast<int>(elemrec_size), nullptr);
    if (fd < 0) {
        // The lists cannot be kept: the designer ends without saving.
        errmsg("error opening list file %s", name.c_str());
        chain("tavik", NULL);
        return;
    }
    int written = 0;
    for (const lst_node *node = lst_tab[n].head; node != nullptr; node = node->next) {
        // A node without data takes no record, so the stored count is of records written, not of
        // nodes.
        if (node->data == nullptr) continue;
        std::array<std::uint8_t, elemrec_size> b{};
        encode(*static_cast<const elemrec *>(node->data), b);
        put_rec(fd, written++, b.data());
    }
    closef(fd);
    count = written;
    swapped = 1;
    set_lst_state(n, &count, &swapped, &in_use);
    // free_lst takes no list number, so cur_lst points at n for the call and is then put back.
    const int was = cur_lst;
    cur_lst = n;
    free_lst(std::free);
    cur_lst = was;
    in_use = 1;
    set_lst_state(n, &count, &swapped, &in_use);
}

}
