// What a pick list shows: its visible entries, the rows drawn from the
// context's top, and the "..." markers where entries lie beyond the window.
#pragma once
#include "wexlo.h"

#include <string>

namespace picklist {

class pick_view {
public:
    // The visible entries of list under show; rows and width as pick_list got them.
    pick_view(int list, pick_show_fn show, int row, int col, int rows, int width);

    int visible_count() const { return count_; }
    ll_node *first_visible() const { return first_vis_; }
    ll_node *last_visible() const { return last_vis_; }
    ll_node *next_visible(ll_node *node) const;   // nullptr after the last
    ll_node *prev_visible(ll_node *node) const;   // nullptr before the first
    const char *text_of(const ll_node *node) const;
    // Visible steps from a to b, positive when b lies below a.
    int distance(ll_node *a, ll_node *b) const;

    int rows() const { return rows_; }
    void fit_rows();   // fewer entries than rows: one row per entry

    // A marker takes a row only when at least one entry row stays beside two
    // of them, so the current entry is never covered.
    bool markers_allowed() const { return rows_ >= 3; }
    bool top_marker(const pick_ctx &ctx) const { return markers_allowed() && ctx.top != first_vis_; }

    // Draws every row from ctx.top; the current entry in REVVID when highlight.
    // Afterwards last_drawn() and bottom_marker() tell what the rows show.
    void draw(const pick_ctx &ctx, bool highlight);
    void draw_echo(const pick_ctx &ctx, int echo_row, int echo_col) const;
    ll_node *last_drawn() const { return last_drawn_; }
    bool bottom_marker() const { return bottom_marker_; }
    // The entry drawn on entry row r (1 .. rows), nullptr for a marker row.
    ll_node *entry_on_row(const pick_ctx &ctx, int r) const;

private:
    std::string line(const ll_node *node, bool marked) const;

    pick_show_fn show_;
    ll_node *first_node_ = nullptr;
    ll_node *first_vis_ = nullptr;
    ll_node *last_vis_ = nullptr;
    int count_ = 0;
    int row_, col_, rows_, width_;
    ll_node *last_drawn_ = nullptr;
    bool bottom_marker_ = false;
};

// The result list: pointers to chosen elements, in the order chosen.
int create_result();
bool is_marked(int result, const ll_node *node);
void toggle_mark(int result, const ll_node *node);
void add_choice(int result, const ll_node *node);

}
