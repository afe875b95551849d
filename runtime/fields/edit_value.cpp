// The value being edited and its cursor; the buffer is never written past what
// it holds.
#include "runtime/fields/edit_value.h"
#include "runtime/fields/field_state.h"

#include <algorithm>
#include <cstring>

namespace fields {

// fbuff is read here without a null test, so text_input turns away a field that has none before it
// gets this far.
edit_value::edit_value(FIELD &field) : f(field), picture(prepare(field))
{
    auto &e = engine();
    e.separators = picture.separators;
    e.sign_allowed = picture.sign_allowed ? 1 : 0;
    e.negative = 0;
    limit = length_limit(f, picture);

    const std::string entry = f.fbuff;
    // Text already longer than the limit can still go back whole; the buffer needs one byte more
    // than this for the terminator.
    capacity = std::max<std::size_t>(static_cast<std::size_t>(limit), entry.size());
    value = entry;
    if (is_numeric(f)) {
        if (!value.empty() && value.front() == '-') {
            value.erase(0, 1);
            e.negative = 1;
        }
        // A number ends at its first blank: "-12 7" gives the value "12" with negative set.
        value = value.substr(0, value.find(' '));
    }
    // Room for the "-" that a number gets back at the end.
    room = limit - (is_numeric(f) && (picture.sign_allowed || e.negative) ? 1 : 0);
    // A signed field with limit 0 would otherwise get room for -1 characters.
    room = std::max(room, 0);

    // After the value, the buffer is cleared up to flen.
    std::size_t end = std::strlen(f.fbuff);
    if (is_numeric(f)) end = std::min(end, static_cast<std::size_t>(std::strcspn(f.fbuff, " ")));
    for (std::size_t i = end; i < static_cast<std::size_t>(std::max<int>(f.flen, 0)); ++i) f.fbuff[i] = '\0';

    if (is_numeric(f) && !value.empty() && value.front() == '0') {
        // Shown empty; it comes back unless something is typed.
        hidden = value;
        value.clear();
        f.fbuff[0] = '\0';
    }
    relayout();
}

void edit_value::relayout() { view = merge(f, picture.text, value, engine().negative != 0, false); }

const input_position *edit_value::at(int v) const
{
    const auto index = static_cast<std::size_t>(v);
    // Positions left of an aligned number carry the same value index without taking it: "5.2" in
    // "999.99" has index 0 at cells 0, 1 and 2, and only cell 2 is returned.
    for (const auto &p : view.positions)
        if (p.value == index && (p.took || index >= value.size())) return &p;
    return nullptr;
}

int edit_value::column(int v) const
{
    const input_position *p = at(v);
    return f.fcol + static_cast<int>(p != nullptr ? p->cell : view.text.size());
}

// Neither this nor erase refreshes view, so relayout has to run before at or column is used again.
void edit_value::store(int v, char c, bool overwrite)
{
    const auto index = static_cast<std::size_t>(v);
    if (index < value.size()) {
        if (engine().insert_mode && !overwrite && length() < room) value.insert(index, 1, c);
        else value[index] = c;
    } else {
        value.push_back(c);
    }
    typed = true;
    write_back(value);
}

void edit_value::erase(int v)
{
    if (v < 0 || v >= length()) return;
    value.erase(static_cast<std::size_t>(v), 1);
    write_back(value);
}

// text goes in as given: during the edit a number is written without its "-", which text_input
// puts in front before the last call.
void edit_value::write_back(const std::string &text)
{
    const std::size_t n = std::min(text.size(), capacity);
    std::memcpy(f.fbuff, text.data(), n);
    f.fbuff[n] = '\0';
}

}
