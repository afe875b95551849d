// text_input: the line editor. Keys move the cursor through the value, edit it
// or end the field; the value is redrawn through its picture after every key.
#include "field.h"
#include "runtime/fields/edit_value.h"
#include "runtime/fields/field_state.h"
#include "runtime/fields/field_view.h"
#include "runtime/platform/bios_video.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

using fields::edit_value;
using fields::engine;

constexpr std::uint16_t overwrite_shape = 0x0607;   // underline: scan lines 6 to 7
constexpr std::uint16_t insert_shape = 0x0106;      // block: scan lines 1 to 6

void set_shape() { platform::bios_set_cursor_shape(engine().insert_mode ? insert_shape : overwrite_shape); }

char stored_byte(int key) { return static_cast<char>(static_cast<unsigned char>(key & 0xFF)); }

// A field narrower on the screen than its picture scrolls so that the
// cursor's cell stays in view.
void follow_cursor(edit_value &ed)
{
    const int cells = fields::view_cells(ed.width());
    if (cells >= ed.width()) {
        ed.shift = 0;   // the whole picture shows, the cursor past its end too
        return;
    }
    const int at = ed.column(ed.cursor) - ed.f.fcol;
    if (at < ed.shift) ed.shift = at;
    else if (at >= ed.shift + cells) ed.shift = at - cells + 1;
    ed.shift = std::max(ed.shift, 0);
}

void show(edit_value &ed)
{
    ed.relayout();
    follow_cursor(ed);
    char *text = fields::display_buffer();
    const int cells = std::min(fields::view_cells(ed.width()), fields::display_chars);
    const std::string part = ed.view.text.substr(std::min<std::size_t>(static_cast<std::size_t>(ed.shift), ed.view.text.size()));
    const std::size_t n = std::min<std::size_t>(part.size(), static_cast<std::size_t>(cells));
    std::memcpy(text, part.data(), n);
    std::memset(text + n, ' ', static_cast<std::size_t>(cells) - n);
    text[cells] = '\0';
    ndispb_w(ed.f.frow, ed.f.fcol, ed.f.fattrib_on, cells, text);
    cursor_w(ed.f.frow, ed.column(ed.cursor) - ed.shift);
    ed.f.fpos = static_cast<short>(ed.cursor);
}

// The field's cells on the screen, the rectangle of its "INPUT" zone.
struct screen_span {
    int row, first, last;
};

screen_span span_of(const edit_value &ed)
{
    int row0, col0, cols, rows;
    abs_w(&row0, &col0, &cols, &rows);
    const int first = col0 + ed.f.fcol;
    return {row0 + ed.f.frow, first, first + std::max(fields::view_cells(ed.width()), 1) - 1};
}

// A press on the field walks the cursor to the mouse by queued arrow keys; on
// the key line a press or release acts as that key.
void mouse_event(edit_value &ed, int key)
{
    if (key == M_PRESS && !mouse_in_w()) return;
    int value = 0;
    if (mouse_row == w_nrows) {
        mouse_click(&value, key);
        return;
    }
    if (!mouse_click(&value, M_PRESS) || key != M_PRESS) return;
    // Only the field's own zone moves the cursor; it is the newest zone of the
    // current level, so a press on it pushed no keys.
    const screen_span span = span_of(ed);
    if (mouse_row != span.row || mouse_col < span.first || mouse_col > span.last) return;
    const int column = mouse_col - (span.first - ed.f.fcol) + ed.shift;
    int target = 0;
    for (int v = 0; v <= ed.length(); ++v)
        if (ed.column(v) <= column) target = v;
    for (int v = ed.cursor; v < target; ++v) push_key(K_RIGHT);
    for (int v = target; v < ed.cursor; ++v) push_key(K_LEFT);
}

// "." jumps to the picture's decimal point when that lies further on, and is
// then typed there: over the point the value holds already, else into place.
const fields::input_position *to_point(edit_value &ed, bool &overwrite)
{
    const fields::input_position *point = nullptr;
    for (const auto &p : ed.view.positions)
        if (p.ch == '.') {
            point = &p;
            break;
        }
    const fields::input_position *here = ed.at(ed.cursor);
    if (point == nullptr || here == nullptr || here->pic >= point->pic) return nullptr;
    const auto dot = ed.value.find('.');
    overwrite = dot != std::string::npos;
    ed.cursor = static_cast<int>(overwrite ? dot : point->value);
    return ed.cursor < ed.room ? point : nullptr;
}

int edit(edit_value &ed)
{
    FIELD &f = ed.f;
    auto &e = engine();
    const bool numeric = fields::is_numeric(f);
    for (;;) {
        show(ed);
        const int key = inchar();
        bool overwrite = false;
        if (numeric && key == '-' && e.sign_allowed) {
            e.negative = !e.negative;
            continue;
        }
        const fields::input_position *typed_at = nullptr;
        if (numeric && key == '.') typed_at = to_point(ed, overwrite);
        if (typed_at == nullptr && ed.on_position(ed.cursor)) typed_at = ed.at(ed.cursor);
        switch (key) {
        case K_LEFT:
            if (ed.cursor == 0) return K_LEFT;
            --ed.cursor;
            continue;
        case K_BS:
            if (ed.cursor == 0) return K_BS;
            ed.erase(--ed.cursor);
            continue;
        case K_DEL:
            ed.erase(ed.cursor);
            continue;
        case K_RIGHT:
            if (ed.cursor >= ed.length() || ed.cursor >= ed.room) return K_RIGHT;
            ++ed.cursor;
            continue;
        case K_INS:
            e.insert_mode = !e.insert_mode;
            set_shape();
            continue;
        case K_HOME:
            if (f.fflags & fields::opt_home_end_leave) return K_HOME;
            ed.cursor = 0;
            continue;
        case K_END:
            if (f.fflags & fields::opt_home_end_leave) return K_END;
            ed.cursor = 0;
            while (ed.cursor < ed.length() && ed.on_position(ed.cursor)) ++ed.cursor;
            continue;
        case K_F1:
            help_msg(f.fhelp);
            continue;
        case M_PRESS:
        case M_RELEASE:
            mouse_event(ed, key);
            continue;
        default:
            break;
        }
        if (is_exit_key(key)) return key;

        if (typed_at != nullptr) {
            int k = key;
            if (!valid_char(&k, typed_at->ch, &f)) continue;
            ed.store(ed.cursor++, stored_byte(k), overwrite);
            ed.relayout();
            if (!ed.on_position(ed.cursor) && !(f.fflags & fields::opt_stay_when_full)) {
                e.leave = 1;
                return key;
            }
            continue;
        }

        // Past the last position.
        if (f.fflags & fields::opt_full_ends_on_key) {
            e.leave = 1;
            return key;
        }
        if (!(f.fflags & fields::opt_stay_when_full)) return K_CR;
        int last = ed.cursor - 1;
        while (last >= 0 && !ed.on_position(last)) --last;
        int k = key;
        if (last >= 0 && valid_char(&k, ed.at(last)->ch, &f)) ed.store(last, stored_byte(k), true);
        else errmsg("Invalid data entry - Please retry");
        ed.cursor = last + 1;
    }
}

// The value as it is left: a number never empty and with its sign again.
void finish(edit_value &ed)
{
    FIELD &f = ed.f;
    auto &e = engine();
    e.display_mode = 1;
    std::string value = ed.value;
    if (fields::is_numeric(f) && value.empty()) value = !ed.typed && !ed.hidden.empty() ? ed.hidden : "0";
    if (e.negative) value.insert(0, 1, '-');
    ed.write_back(value);
    for (auto i = std::strlen(f.fbuff) + 1; i < static_cast<std::size_t>(std::max<int>(f.flen, 0)); ++i)
        f.fbuff[i] = '\0';
    disp_field(&f, f.fattrib_off);
}

}

extern "C" int text_input(FIELD *field)
{
    if (field == nullptr || field->fbuff == nullptr) return K_ESC;
    auto &e = engine();
    e.leave = 0;
    e.display_mode = 0;
    edit_value ed(*field);
    const screen_span span = span_of(ed);
    mouse_add_object(span.row, span.first, span.row, span.last, 0, 0, "INPUT");
    const int previous = cursor(1);
    set_shape();
    ed.cursor = 0;
    field->fpos = 0;

    const int key = edit(ed);

    finish(ed);
    mouse_delete_object(0, 0, "INPUT");
    cursor(previous);
    return key;
}
