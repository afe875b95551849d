/*
 * Moves records between memory and the definition file through fixed-size byte buffers. The header
 * is record 0 and shares its numbering with the elements, so writing an element as record 0 would
 * overwrite it.
 */
#include "designer/lists/def_lists.h"
#include "model/kind/designer_kind.h"
#include "model/records/elemrec.h"
#include "wexlo.h"

#include <array>

namespace designer {

std::int16_t hdr_mode = 0;
std::string menu_letters;

void reset_menu_letters() { menu_letters = kind().menu_letters; }

elemrec *read_def_item(int r)
{
    std::array<std::uint8_t, elemrec_size> b{};
    get_rec(def_fd, r, b.data());
    elemrec *item = new_item(cur_lst);
    decode(b, *item);
    return item;
}

void write_def_item(int r, const elemrec &item)
{
    std::array<std::uint8_t, elemrec_size> b{};
    encode(item, b);
    put_rec(def_fd, r, b.data());
}

void write_def_hdr()
{
    std::array<std::uint8_t, defhdr_size> b{};
    encode(def_hdr, b);
    put_rec(def_fd, 0, b.data());
}

}
