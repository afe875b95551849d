#include "designer/swap/swap_file.h"
#include "designer/swap/swap_lists.h"
#include "runtime/platform/dos_files.h"
#include "model/records/elemrec.h"
#include "wexlo.h"

#include <array>

namespace designer {

namespace {

struct swap_reader {
    int fd = -1;
    int next = 0;
    int count = 0;
};

swap_reader rd;

}

void *read_swap_item()
{
    if (rd.fd < 0 || rd.next >= rd.count) return nullptr;
    std::array<std::uint8_t, elemrec_size> b{};
    get_rec(rd.fd, rd.next++, b.data());
    elemrec *e = new_item(cur_lst);
    decode(b, *e);
    return e;
}

void swap_in_lst(int n)
{
    int count = 0, swapped = 0, in_use = 0;
    if (get_lst_state(n, &count, &swapped, &in_use) < 0) return;
    if (count == 0 || (!swapping && !swapped)) return;
    const std::string name = swap_name(n);
    const int fd = openf(name.c_str(), 1, static_cast<int>(elemrec_size), nullptr);
    if (fd < 0) return;
    // A file cut short gives back what it holds rather than ending the designer.
    const long held = sizef(fd) / static_cast<long>(elemrec_size);
    rd = swap_reader{fd, 0, held < count ? static_cast<int>(held) : count};
    build_lst(read_swap_item);
    closef(fd);
    rd = swap_reader{};
    // The entries are in memory again: a second read would append them twice.
    count = 0;
    swapped = 0;
    set_lst_state(n, &count, &swapped, &in_use);
    if (!swapping) platform::unlink(name);
}

}
