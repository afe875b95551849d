/*
 * Presents an ll list as rows of a window, leaving out each node whose show callback returns null.
 * The constructor scans the list once for its first and last visible nodes and their count, so the
 * list and what is visible must stay unchanged while the view is in use. draw lays out rows from
 * ctx.top and records the last entry drawn and whether a bottom marker stands; entry_on_row and
 * callers that scroll depend on that, so a draw has to come first.
 */
#include "runtime/picklist/pick_view.h"

#include <algorithm>

namespace picklist {

namespace {

constexpr char mark_char = 16;   // a right-pointing triangle

// The first node of an ll list without leaving the list's current node moved.
ll_node *first_node_of(int list)
{
    ll_node *saved = curnode_ll(list);
    if (seek_ll(list, 0, 0) == nullptr) return nullptr;
    ll_node *first = curnode_ll(list);
    if (saved != nullptr) setcur_ll(list, saved);
    return first;
}

}

pick_view::pick_view(int list, pick_show_fn show, int row, int col, int rows, int width)
    : show_(show), row_(row), col_(col), rows_(std::max(rows, 1)), width_(std::max(width, 1))
{
    first_node_ = first_node_of(list);
    for (ll_node *n = first_node_; n != nullptr; n = n->next) {
        if (show_(n->element) == nullptr) continue;
        if (first_vis_ == nullptr) first_vis_ = n;
        last_vis_ = n;
        ++count_;
    }
}

void pick_view::fit_rows() { rows_ = std::min(rows_, std::max(count_, 1)); }

ll_node *pick_view::next_visible(ll_node *node) const
{
    if (node == nullptr) return nullptr;
    for (ll_node *n = node->next; n != nullptr; n = n->next)
        if (show_(n->element) != nullptr) return n;
    return nullptr;
}

// The first node's prev is the tail: walking back stops at the first node.
ll_node *pick_view::prev_visible(ll_node *node) const
{
    if (node == nullptr) return nullptr;
    for (ll_node *n = node; n != first_node_;) {
        n = n->prev;
        if (show_(n->element) != nullptr) return n;
    }
    return nullptr;
}

const char *pick_view::text_of(const ll_node *node) const
{
    const char *text = node != nullptr ? show_(node->element) : nullptr;
    return text != nullptr ? text : "";
}

// Counts visible steps: positive when b lies after a, negative when before, so two entries back
// gives -2. A b that isn't reached gives 0, the same as b == a.
int pick_view::distance(ll_node *a, ll_node *b) const
{
    int steps = 0;
    for (ll_node *n = a; n != nullptr; n = next_visible(n), ++steps)
        if (n == b) return steps;
    steps = 0;
    for (ll_node *n = a; n != nullptr; n = prev_visible(n), --steps)
        if (n == b) return steps;
    return 0;
}

// A blank or the mark, then the text cut or padded to the rest of the width.
std::string pick_view::line(const ll_node *node, bool marked) const
{
    std::string out(1, marked ? mark_char : ' ');
    std::string text = node != nullptr ? text_of(node) : "...";
    // resize both cuts and pads: in width 5, "Monday" becomes a blank and "Mond".
    text.resize(static_cast<std::size_t>(width_ - 1), ' ');
    return out + text;
}

void pick_view::draw(const pick_ctx &ctx, bool highlight)
{
    int r = 0;
    if (top_marker(ctx)) xdisp_w(row_ + r++, col_, BOLD, line(nullptr, false).c_str());
    last_drawn_ = nullptr;
    for (ll_node *n = ctx.top; r < rows_; ++r) {
        if (n == nullptr) {   // rows below the last entry stay empty
            xdisp_w(row_ + r, col_, NORMAL, std::string(static_cast<std::size_t>(width_), ' ').c_str());
            continue;
        }
        const bool marked = ctx.multi && is_marked(ctx.result, n);
        // The highlight replaces a mark's bold, but line() still shows its sign.
        const int attr = highlight && n == ctx.current ? REVVID : marked ? BOLD : NORMAL;
        xdisp_w(row_ + r, col_, attr, line(n, marked).c_str());
        last_drawn_ = n;
        n = next_visible(n);
    }
    // Decided after the rows are drawn. With five rows and entries 1 to 10, entry 5 lands on the
    // last row, the marker overwrites it and last_drawn_ goes back to 4.
    bottom_marker_ = markers_allowed() && last_drawn_ != nullptr && last_drawn_ != last_vis_;
    if (bottom_marker_) {
        xdisp_w(row_ + rows_ - 1, col_, BOLD, line(nullptr, false).c_str());
        last_drawn_ = prev_visible(last_drawn_);
    }
}

void pick_view::draw_echo(const pick_ctx &ctx, int echo_row, int echo_col) const
{
    xdisp_w(echo_row, echo_col, REVVID, line(ctx.current, false).c_str());
}

ll_node *pick_view::entry_on_row(const pick_ctx &ctx, int r) const
{
    if (r < 1 || r > rows_) return nullptr;
    const bool top = top_marker(ctx);
    if ((top && r == 1) || (bottom_marker_ && r == rows_)) return nullptr;
    ll_node *n = ctx.top;
    // The top marker holds row 1, so ctx.top is on row 2 and row 3 takes one step. Rows past the
    // last entry give null.
    for (int k = top ? 2 : 1; k < r && n != nullptr; ++k) n = next_visible(n);
    return n;
}

}
