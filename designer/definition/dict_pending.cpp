// Stand-ins until the element lists and the dictionary are built.
#include "definition/dict_pending.h"
#include "definition/def_file.h"
#include "records/elemrec.h"
#include "wexlo.h"

#include <array>

namespace designer {

defhdr def_hdr{};
int def_fd = -1;
int tbl_fd = -1;
int elt_db = -1;
std::int16_t hdr_mode = 0;
std::string menu_letters;

int open_tbl(const char *, int *) { return 0; }
// The -1 goes back into the caller's handle, so closing a second time finds it negative and does
// nothing.
int close_tbl(int handle)
{
    if (handle >= 0) closef(handle);
    return -1;
}
tbl_head read_tbl_head(int) { return {}; }
int open_elt(const char *) { return -1; }
int close_elt(int) { return -1; }
void load_dict() {}
void load_items(int) {}

// Records are numbered from 1 straight through the lists. Lists of 3, 0 and 2 elements get first
// 1, 4, 4 and count 3, 0, 2, so only the count tells that a list is empty.
void save_items()
{
    int r = 1;
    const int was = cur_lst;
    for (int n = 0; n < LST_COUNT; ++n) {
        sel_lst(n);
        def_hdr.first[static_cast<std::size_t>(n)] = static_cast<std::int16_t>(r);
        int written = 0;
        for (auto *p = static_cast<elemrec *>(first_lst()); p != nullptr; p = static_cast<elemrec *>(next_lst())) {
            // Cleared in the list's own element too, not just in the encoded bytes.
            p->work_bits = 0;
            std::array<std::uint8_t, elemrec_size> b{};
            encode(*p, b);
            put_rec(def_fd, r++, b.data());
            ++written;
        }
        def_hdr.count[static_cast<std::size_t>(n)] = static_cast<std::int16_t>(written);
    }
    // The header goes last because the loop above fills in its first and count.
    write_def_hdr(def_fd, def_hdr);
    sel_lst(was >= 0 ? 0 : was);
}

}

namespace designer {
void reset_menu_letters() { menu_letters.clear(); }
int header_dialog(int) { return K_ESC; }
}
