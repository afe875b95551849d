// Building the popup screen preview from the other definition's files.
#include "screen/painter/subscreen.h"

#include "designer/definition/def_state.h"
#include "designer/layout/layout_text.h"
#include "model/canvas/canvas.h"
#include "model/records/defhdr.h"
#include "model/records/lst_no.h"
#include "model/records/pflags.h"
#include "model/records/text_field.h"
#include "runtime/platform/dos_files.h"
#include "screen/painter/tail_texts.h"
#include "wexlo.h"

#include <algorithm>
#include <array>
#include <span>

namespace {

// Builds a cell image of another definition's first screen. The stored character and attribute
// planes are read, the elements' prompts and masks are written over them, and the result is cut to
// the smallest rectangle holding everything used. That rectangle grows during both the scan of the
// planes and the writing of the elements, so the cut must come last. A missing or blank screen
// gives a small text box instead.
constexpr int screens_dir = 1;

// Bounding box of the cells taken, edges included. It starts inside out (top far below bottom), so
// it is empty until the first take() and that one sets all four edges. Taking (3,5) and (7,2)
// gives rows 3 to 7, columns 2 to 5.
struct rect {
    int top = 1 << 20, left = 1 << 20, bottom = 0, right = 0;
    void take(int r, int c)
    {
        top = std::min(top, r);
        left = std::min(left, c);
        bottom = std::max(bottom, r);
        right = std::max(right, c);
    }
    bool empty() const { return bottom < top || right < left; }
};

// The Used elements of the other definition's first screen, read from its
// file; records outside the file are skipped.
std::vector<elemrec> first_screen_elems(const std::string &name)
{
    std::vector<elemrec> out;
    int fd = -1;
    openf(dir_path((name + ".scr").c_str(), screens_dir), 1, static_cast<int>(elemrec_size), &fd);
    // A file that won't open leaves fd at -1 and gives an empty list, so the preview shows the
    // planes alone.
    if (fd < 0) return out;
    // Whole records only; a partial one at the end is dropped by the division.
    const long records = sizef(fd) / static_cast<long>(elemrec_size);
    if (records > 0) {
        std::array<std::uint8_t, defhdr_size> hb{};
        get_rec(fd, 0, hb.data());
        defhdr h{};
        decode(std::span<const std::uint8_t, defhdr_size>(hb), h);
        for (int l = 0; l < lst_no::count; ++l)
            for (int k = 0; k < h.count[static_cast<std::size_t>(l)]; ++k) {
                // A list's records lie together: first 5 and count 3 means records 5, 6 and 7.
                // Record 0 is the header, so r < 1 is never an element.
                const long r = static_cast<long>(h.first[static_cast<std::size_t>(l)]) + k;
                if (r < 1 || r >= records) continue;
                std::array<std::uint8_t, elemrec_size> b{};
                get_rec(fd, static_cast<int>(r), b.data());
                elemrec e{};
                decode(std::span<const std::uint8_t, elemrec_size>(b), e);
                // The page must be exactly 1; an element still at page 0, not yet given a screen,
                // is left out.
                if ((e.pflags & PF_USED) && e.place.page == 1) out.push_back(e);
            }
    }
    closef(fd);
    return out;
}

void not_yet(const std::string &name, subscreen_image &img)
{
    img.height = 5;
    // 9 is the 7 letters of "NOT YET" or "DEFINED" plus a frame column on each side; a 10-letter
    // name makes it 12. The height is likewise three lines and two frame rows. The frame's cells
    // stay blank, and framed tells the caller about them.
    img.width = std::max(static_cast<int>(name.size()) + 2, 9);
    img.framed = true;
    img.chars.assign(static_cast<std::size_t>(img.height * img.width), ' ');
    img.attrs.assign(img.chars.size(), 1);
    const std::string lines[] = {name, "NOT YET", "DEFINED"};
    for (int i = 0; i < 3; ++i)
        std::copy(lines[i].begin(), lines[i].end(), img.chars.begin() + (i + 1) * img.width + 1);
}

}

bool subscreen_of(const elemrec &e, subscreen_image &img)
{
    const std::string name = popup_screen_name(e);
    if (name.empty()) return false;
    std::string temp;
    const int fd = open_sxt(designer::def_layout(), name.c_str(), temp);
    if (fd < 0) {
        not_yet(name, img);
        return true;
    }
    // The other screen is read and indexed with the current canvas's dimensions; row r, column c
    // lies at (r - 1) * width + c - 1.
    const int rows = cnv.rows, width = cnv.width, plane = cnv.plane_size;
    std::vector<std::uint8_t> chars(static_cast<std::size_t>(plane)), attrs(static_cast<std::size_t>(plane));
    get_rec(fd, 0, chars.data());
    get_rec(fd, 1, attrs.data());
    closef(fd);
    // open_sxt() hands back the path of a temporary file, removed once both planes are read and
    // the file is closed.
    platform::unlink(temp);

    // The elements' images go into the planes read, so that they show too.
    auto put = [&](int r, int c, const std::string &t, int attr, rect &used) {
        for (std::size_t i = 0; i < t.size(); ++i) {
            const int col = c + static_cast<int>(i);
            // Clipped cell by cell: text running past an edge loses only the part outside and
            // doesn't wrap to the next row.
            if (r < 1 || r > rows || col < 1 || col > width) continue;
            const std::size_t at = static_cast<std::size_t>((r - 1) * width + col - 1);
            chars[at] = static_cast<std::uint8_t>(t[i]);
            attrs[at] = static_cast<std::uint8_t>(attr);
            used.take(r, col);
        }
    };
    rect used;
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= width; ++c) {
            const std::size_t at = static_cast<std::size_t>((r - 1) * width + c - 1);
            // A space in another colour counts as used too, so coloured areas without text stay in
            // the picture.
            if (chars[at] != blank_char || attrs[at] != blank_attr) used.take(r, c);
        }
    for (const elemrec &s : first_screen_elems(name)) {
        put(s.place.prompt_row, s.place.prompt_col, std::string(text(s.prompt)), s.place.prompt_attr, used);
        // Written after the prompt, so the mask wins where the two overlap.
        put(s.place.field_row, s.place.field_col, std::string(text(s.mask)), s.place.field_attr, used);
    }
    if (used.empty()) {
        not_yet(name, img);
        return true;
    }
    // Both edges belong to the box, hence + 1: rows 5 to 14 make a height of 10.
    img.height = used.bottom - used.top + 1;
    img.width = used.right - used.left + 1;
    for (int r = used.top; r <= used.bottom; ++r)
        for (int c = used.left; c <= used.right; ++c) {
            const std::size_t at = static_cast<std::size_t>((r - 1) * width + c - 1);
            // Cells are appended, so the caller has to pass an image whose vectors are empty, or
            // height x width no longer matches them.
            img.chars.push_back(chars[at]);
            img.attrs.push_back(attrs[at]);
        }
    return true;
}
