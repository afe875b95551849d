// pick_list: the key loop of a pick window. Page and letter moves run as
// single Up and Down steps through the key queue, so scrolling has one path.
#include "field.h"
#include "runtime/picklist/pick_view.h"

#include <algorithm>
#include <cstdarg>
#include <vector>

namespace {

using picklist::pick_view;

// The dialog's mouse level, left on every way out.
struct mouse_level_scope {
    mouse_level_scope() { ++mouse_level; }
    // The post-decrement hands over the level being left and lowers the counter before the call
    // runs.
    ~mouse_level_scope() { mouse_delete_level(mouse_level--); }
    mouse_level_scope(const mouse_level_scope &) = delete;
    mouse_level_scope &operator=(const mouse_level_scope &) = delete;
};

// The steps are queued, not run here, because down() relies on last_drawn() and bottom_marker(),
// which a draw between two steps has to bring up to date.
void push_keys(int key, int times)
{
    for (int i = 0; i < times; ++i) push_key(key);
}

class pick_loop {
public:
    pick_loop(pick_ctx &ctx, pick_view &view, int *handle, int help) : ctx_(ctx), view_(view), handle_(handle), help_(help) {}

    void up()
    {
        if (ctx_.current == view_.first_visible()) return;
        if (ctx_.current == ctx_.top) {
            const bool marker = view_.top_marker(ctx_);
            ctx_.top = view_.prev_visible(ctx_.top);
            // The entry above is the first one: it takes the marker's row.
            if (marker && view_.prev_visible(ctx_.top) == view_.first_visible()) ctx_.top = view_.first_visible();
        }
        ctx_.current = view_.prev_visible(ctx_.current);
    }

    void down()
    {
        if (ctx_.current == view_.last_visible()) return;
        if (ctx_.current == view_.last_drawn()) {
            // With five rows and entries 1 to 10, entry 4 is the last one drawn above the marker.
            // Moving down sets top to 2, then 3, giving marker, 3, 4, 5, marker; without the
            // second step 5 would be hidden.
            const bool marker = view_.top_marker(ctx_);
            ctx_.top = view_.next_visible(ctx_.top);
            // The top marker appears and takes a row of its own.
            if (!marker && view_.bottom_marker()) ctx_.top = view_.next_visible(ctx_.top);
        }
        ctx_.current = view_.next_visible(ctx_.current);
    }

    // Walks back from the last entry to fill the window, then gives one row to the top marker if
    // entries remain above: of 10 entries in five rows, t reaches 6 and steps on to 7.
    void end()
    {
        ctx_.current = view_.last_visible();
        ll_node *t = ctx_.current;
        int above = 0;
        while (above < view_.rows() - 1 && t != view_.first_visible()) {
            t = view_.prev_visible(t);
            ++above;
        }
        if (view_.markers_allowed() && t != view_.first_visible()) t = view_.next_visible(t);
        ctx_.top = t;
    }

    // Page steps: a page less the marker rows, but always at least one step,
    // so a short list still pages.
    int page() const
    {
        const bool both = view_.top_marker(ctx_) && view_.bottom_marker();
        // Ten rows with both markers show 8 entries and page by 7, so one entry stays in view.
        return std::max(1, view_.rows() - (both ? 3 : 2));
    }

    // Looks for the next entry starting with key, which pick_list has already made upper case,
    // wrapping round to the entries before current. If only current matches, nothing moves.
    void letter(int key)
    {
        auto starts = [&](ll_node *n) {
            int c = static_cast<unsigned char>(view_.text_of(n)[0]);
            if (c >= 'a' && c <= 'z') c -= 'a' - 'A';
            return c == key;
        };
        ll_node *found = nullptr;
        for (ll_node *n = view_.next_visible(ctx_.current); n != nullptr && found == nullptr; n = view_.next_visible(n))
            if (starts(n)) found = n;
        for (ll_node *n = view_.first_visible(); n != ctx_.current && n != nullptr && found == nullptr;
             n = view_.next_visible(n))
            if (starts(n)) found = n;
        if (found == nullptr) return;
        const int d = view_.distance(ctx_.current, found);
        push_keys(d > 0 ? K_DOWN : K_UP, d > 0 ? d : -d);
    }

    // A press or release on the list; a release chooses (or marks) the entry.
    void mouse(int event)
    {
        int value = 0;
        if (mouse_click(&value, event) == 0) return;
        const bool release = event == M_RELEASE;
        if (release && value == 1 && view_.top_marker(ctx_)) {
            push_key(K_UP);
            return;
        }
        if (release && value == view_.rows() && view_.bottom_marker()) {
            push_key(K_DOWN);
            return;
        }
        ll_node *entry = view_.entry_on_row(ctx_, value);
        if (entry == nullptr) return;
        // The key is queued and handled on a later pass, after current has been set below.
        if (release) push_key(ctx_.multi ? ' ' : K_CR);
        ctx_.current = entry;
    }

    void help()
    {
        help_msg(help_);
        // The drawing calls name no window, so the pick window has to be selected again.
        sel_w(handle_);
    }

private:
    pick_ctx &ctx_;
    pick_view &view_;
    int *handle_;
    int help_;
};

}

// Runs until Enter, an extra key or Esc and returns the result list, -1 on Esc or failure, -2 when
// no entry is visible. Position, show and multi are kept in the context of handle, so a later call
// resumes there and ignores new values of show and multi; the nodes the context points at must
// still be in the list.
extern "C" int pick_list(int row, int col, int rows, int width, int *handle, int list, pick_show_fn show, int multi,
                         int help, int echo_row, int echo_col, ...)
{
    std::vector<int> extra_keys;
    va_list ap;
    va_start(ap, echo_col);
    // The extra keys must end in 0, even when there are none.
    for (int k = va_arg(ap, int); k != 0; k = va_arg(ap, int)) extra_keys.push_back(k);
    va_end(ap);

    pick_ctx *found = get_pick(handle);
    if (found == nullptr) return -1;
    pick_ctx &ctx = *found;
    const bool fresh = ctx.top == nullptr;
    if (fresh) {
        ctx.multi = multi ? 1 : 0;
        ctx.show = show;
    }
    if (ctx.show == nullptr) return -1;

    int row0, col0, wwidth, wheight;
    abs_w(&row0, &col0, &wwidth, &wheight);

    pick_view view(list, ctx.show, row, col, rows, width);
    if (view.visible_count() == 0) return -2;
    view.fit_rows();

    // A multi list keeps its marks between calls; a single pick starts an empty list each time,
    // and the earlier one is left to the caller.
    if (ctx.result < 0 || !ctx.multi || fresh) {
        ctx.result = picklist::create_result();
        if (ctx.result < 0) return -1;
    }
    if (fresh) ctx.top = ctx.current = view.first_visible();

    mouse_level_scope level;
    // One object per row, numbered from 1, the value that mouse() works with.
    for (int i = 1; i <= view.rows(); ++i)
        mouse_add_object(row0 + row + i - 1, col0 + col, row0 + row + i - 1, col0 + col + width - 2, 0, i, nullptr);
    if (ctx.multi)
        keys_w(K_F1, help_prompt, ' ', select_prompt, K_CR, accept_prompt, K_ESC, exit_prompt, 0);
    else
        keys_w(K_F1, help_prompt, K_CR, select_prompt, K_ESC, exit_prompt, 0);

    pick_loop loop(ctx, view, handle, help);
    bool redraw = true;
    for (;;) {
        if (echo_row != 0 && echo_col != 0) view.draw_echo(ctx, echo_row, echo_col);
        if (redraw) view.draw(ctx, true);

        int key = inchar();
        // Keeps the key as typed, so the caller can tell which extra key ended the list.
        ichar = key;
        // Compared before the case is folded: an extra 'a' doesn't catch 'A'.
        if (std::find(extra_keys.begin(), extra_keys.end(), key) != extra_keys.end()) key = K_CR;
        if (key >= 'a' && key <= 'z') key -= 'a' - 'A';

        redraw = true;
        if (key == ' ') {
            if (ctx.multi) picklist::toggle_mark(ctx.result, ctx.current);
        } else if (key == '?' || key == K_F1) {
            loop.help();
        } else if (key == K_CR) {
            // With marks set in a multi list, Enter accepts just those; without any it takes the
            // current entry.
            if (!ctx.multi || seek_ll(ctx.result, 0, 0) == nullptr) picklist::add_choice(ctx.result, ctx.current);
            view.draw(ctx, false);
            break;
        } else if (key == K_ESC) {
            delete_ll(ctx.result);
            ctx.result = -1;
            break;
        } else if (key == K_UP) {
            loop.up();
        } else if (key == K_DOWN) {
            loop.down();
        } else if (key == K_HOME) {
            ctx.top = ctx.current = view.first_visible();
        } else if (key == K_END) {
            loop.end();
        } else if (key == K_PGUP) {
            // The first press goes to the top of the page; only from there does it scroll.
            if (ctx.current != ctx.top) ctx.current = ctx.top;
            else push_keys(K_UP, loop.page());
        } else if (key == K_PGDN) {
            if (ctx.current != view.last_drawn()) ctx.current = view.last_drawn();
            else push_keys(K_DOWN, loop.page());
        } else if (key == M_PRESS) {
            if (mouse_in_w()) loop.mouse(M_PRESS);
        } else if (key == M_RELEASE) {
            loop.mouse(M_RELEASE);
        } else if (key >= 'A' && key <= 'Z') {
            loop.letter(key);
        } else {
            redraw = false;
        }
    }
    return ctx.result;
}
