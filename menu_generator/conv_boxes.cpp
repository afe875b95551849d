// Boxes on a page: rectangles of one set's corners whose edges hold that set's
// cells (or text and tees, drawn over the box later).
#include "menu_generator/conv_tables.h"

namespace menugen {

namespace {

// Looks for one box at a time on the image. corner_attr is the attribute of the box in hand and
// must be set before the edge, corner or erase tests, which compare with it.
struct finder {
    screen_image &im;
    cell_marks &erased;
    int corner_attr = 0;

    bool gone(int r, int c) { return erased[cell_index(r, c)]; }

    // Elements 2, 1, 3 and 4 are the top-left, top-right, bottom-left and bottom-right corners; 7
    // and 8 are the horizontal and vertical edges.
    bool is_element(int r, int c, int element)
    {
        return !gone(r, c) && is_box(im.c(r, c), im.a(r, c)) && box_element(im.c(r, c)) == element;
    }
    // An edge stops growing at an empty cell or one of another attribute.
    bool breaks(int r, int c)
    {
        // The box bit is added before comparing, so text of the same colour lying on an edge does
        // not break it.
        const std::uint8_t ch = im.c(r, c), at = im.a(r, c);
        return is_empty(ch, at) || gone(r, c) || (at | box_bit) != corner_attr;
    }
    bool edge_ok(int r, int c, int s)
    {
        const std::uint8_t ch = im.c(r, c), at = im.a(r, c);
        if (is_empty(ch, at) || gone(r, c)) return false;
        // Any text cell is accepted on an edge, but a box character must belong to set s.
        return !is_box(ch, at) || box_set(ch) == s;
    }
    bool corner(int r, int c, int s, int element)
    {
        return !gone(r, c) && im.c(r, c) == box_code(s, element) && im.a(r, c) == corner_attr;
    }
    bool is_box_of(int r, int c, int h, int w, int s)
    {
        // Height and width include both corners: row 3 with height 4 ends in row 6.
        const int b = r + h - 1, rt = c + w - 1;
        if (!corner(r, c, s, 2) || !corner(r, rt, s, 1) || !corner(b, c, s, 3) || !corner(b, rt, s, 4)) return false;
        for (int k = c + 1; k < rt; ++k)
            if (!edge_ok(r, k, s) || !edge_ok(b, k, s)) return false;
        for (int k = r + 1; k < b; ++k)
            if (!edge_ok(k, c, s) || !edge_ok(k, rt, s)) return false;
        return true;
    }
    void erase(int r, int c) { erased[cell_index(r, c)] = true; }
    // Only corners and plain edge cells of the box's attribute are marked. Text and tees on the
    // edges stay unmarked for the later passes.
    void erase_box(const box_entry &b)
    {
        const int bot = b.row + b.height - 1, rt = b.col + b.width - 1;
        const int horiz = box_code(b.set, 7), vert = box_code(b.set, 8);
        for (int k = b.col + 1; k < rt; ++k)
            for (int r : {b.row, bot})
                if (!gone(r, k) && im.c(r, k) == horiz && im.a(r, k) == corner_attr) erase(r, k);
        for (int k = b.row + 1; k < bot; ++k)
            for (int c : {b.col, rt})
                if (!gone(k, c) && im.c(k, c) == vert && im.a(k, c) == corner_attr) erase(k, c);
        erase(b.row, b.col), erase(b.row, rt), erase(bot, b.col), erase(bot, rt);
    }
    // The smallest box from the top-left corner at (r, c): smallest height, then width.
    bool find_from(int r, int c, box_entry &found)
    {
        corner_attr = im.a(r, c);
        for (int h = 2; r + h - 1 <= page_rows; ++h) {
            // Each step tests the cell just above the new bottom row. A break in the left edge
            // rules out every greater height too, so the whole search ends.
            if (h >= 3 && breaks(r + h - 2, c)) return false;
            // A box is at least 4 rows high and, by the matching test below, 5 columns wide.
            if (h < 4 || !is_element(r + h - 1, c, 3)) continue;
            for (int w = 2; c + w - 1 <= page_cols; ++w) {
                // A break in the top edge ends only the widths; the next height starts again.
                if (w >= 3 && breaks(r, c + w - 2)) break;
                if (w < 5 || !is_element(r, c + w - 1, 1)) continue;
                // The corner tests in the loops ignore the set, so each of the sets 0 to 6 is
                // tried here with full edges.
                for (int s = 0; s < 7; ++s)
                    if (is_box_of(r, c, h, w, s)) {
                        found = {r, c, h, w, corner_attr, s};
                        return true;
                    }
            }
        }
        return false;
    }
};

}

void find_boxes(conv_tables &t)
{
    finder f{t.image, t.erased};
    // Going row by row from the top left, a box's cells are erased as soon as it is found, so
    // later searches cannot use its corners again.
    for (int r = 1; r <= page_rows; ++r)
        for (int c = 1; c <= page_cols; ++c) {
            // A full table leaves the other boxes to runs and pokes.
            if (t.boxes.size() >= max_boxes) return;
            if (!f.is_element(r, c, 2)) continue;
            box_entry b;
            if (!f.find_from(r, c, b)) continue;
            t.boxes.push_back(b);
            f.corner_attr = b.attr;
            f.erase_box(b);
        }
}

}
