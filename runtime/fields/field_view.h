// A field held to fewer screen cells than its picture takes, for a long value
// in a narrow window: the cells show the part of the value under the cursor.
#pragma once

namespace fields {

// While it lives, every field edited or displayed takes at most `cells` cells.
class view_limit {
public:
    explicit view_limit(int cells);
    ~view_limit();
    view_limit(const view_limit &) = delete;
    view_limit &operator=(const view_limit &) = delete;

private:
    int was_;
};

// Cells a field `width` cells wide takes on the screen.
int view_cells(int width);

}
