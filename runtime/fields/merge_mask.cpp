// Display formatting: each picture character gives one display character; a
// number is right-aligned on its decimal point and marked "?" when it overflows.
#include "runtime/fields/merge.h"
#include "runtime/fields/field_state.h"
#include "runtime/fields/picture.h"

#include <algorithm>
#include <cstring>

namespace fields {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// What a position shows while no value character fills it: a date keeps its picture letter, and a
// "9" is "0" on display but blank during the edit.
char empty_form(const FIELD &f, char c, bool display_mode, bool protect)
{
    if (is_date(f)) return c;
    if (is_text(f)) return c == '$' ? '$' : ' ';
    switch (c) {
    case '9': return display_mode ? '0' : ' ';
    case '$': return '$';
    case '*': return '*';
    default: return protect ? '*' : ' ';   // Z, z, 8
    }
}

// Digit positions before the picture's ".", or all of them without one.
int integer_positions(const std::vector<role> &roles)
{
    int n = 0;
    for (role r : roles) {
        if (r == role::point) break;
        if (r == role::position) ++n;
    }
    return n;
}

// Number of leading digit positions to pass over so that the value's integer part ends at the
// picture's point: "5.2" in "999.99" gives 3 - 1 = 2. During the edit a value without "." gets 0,
// so its digits fill from the left.
int shift_of(const std::vector<role> &roles, std::string_view value, bool display_mode)
{
    const auto dot = value.find('.');
    int integer_part;
    if (dot != std::string_view::npos) integer_part = static_cast<int>(dot);
    else if (display_mode) integer_part = static_cast<int>(value.size());
    else return 0;
    return std::max(0, integer_positions(roles) - integer_part);
}

}

// One pass over the roles, with k moving on only when a character is taken. On display "5.2"
// through "ZZ9.99" skips two positions, takes "5", "." and "2", and fills the last "9" with "0",
// giving "  5.20".
merged merge(const FIELD &f, std::string_view picture, std::string_view value, bool negative, bool display_mode)
{
    merged m;
    const auto roles = scan(f.ftype, picture);
    const bool numeric = is_numeric(f);
    const bool sign_shown = numeric && negative && allows_sign(picture);
    const int shift = numeric ? shift_of(roles, value, display_mode) : 0;
    std::size_t last_point = std::string_view::npos;
    for (std::size_t i = 0; i < roles.size(); ++i)
        if (roles[i] == role::point) last_point = i;

    std::size_t k = 0;             // next value character
    int digit = 0;                 // digit positions passed
    bool protect = false;          // after "**" empty positions show "*"
    bool point_overflow = false;
    std::size_t shift_cell = std::string::npos;
    auto put = [&](char c) { m.text += c; };

    for (std::size_t i = 0; i < roles.size(); ++i) {
        const char c = picture[i];
        switch (roles[i]) {
        case role::caret: break;
        case role::literal: put(c); break;
        case role::fixed_dollar: put('$'); break;
        case role::comma: {
            const char before = m.text.empty() ? '\0' : m.text.back();
            // A comma before the first digit takes the blank, "$" or "*" on its left, so 42 in
            // "ZZZ,ZZ9" shows no stray comma.
            put(before == ' ' || before == '$' || before == '*' ? before : ',');
            break;
        }
        // A blank holds the cell when no sign is due, so the columns stay put.
        case role::sign: put(sign_shown ? c : ' '); break;
        case role::point: {
            input_position p{i, m.text.size(), k, k < value.size() && value[k] == '.', c};
            // Only a digit standing at the point means the integer part is too long.
            if (p.took) ++k;
            else if (k < value.size() && is_digit(value[k])) point_overflow = true;
            m.positions.push_back(p);
            put('.');
            break;
        }
        case role::hidden: {
            input_position p{i, m.text.size(), k, k < value.size(), c};
            if (p.took) ++k;
            m.positions.push_back(p);
            put(p.took ? '*' : ' ');
            break;
        }
        case role::position: {
            if (numeric && c == '*') protect = true;
            const char empty = empty_form(f, c, display_mode, protect);
            input_position p{i, m.text.size(), k, false, c};
            char shown = empty;
            if (numeric) {
                // Compared before digit is counted up: this is the first cell that may take a
                // character, and digits that do not fit are marked there later.
                if (digit == shift) shift_cell = m.text.size();
                // An "8" with no point after it may take the "." itself; other positions leave it
                // for the point.
                const bool point_here = c == '8' && (last_point == std::string_view::npos || last_point < i);
                p.took = digit >= shift && k < value.size() && (value[k] != '.' || point_here);
                ++digit;
                // A blank of a number counts as empty.
                if (p.took && value[k] != ' ') shown = value[k];
            } else {
                p.took = k < value.size();
                if (p.took) shown = value[k];
            }
            if (p.took) ++k;
            m.positions.push_back(p);
            put(shown);
            break;
        }
        }
    }

    // The marks below are for numbers and write to m.text[0], which needs at least one cell.
    if (!numeric || m.text.empty()) return m;
    // On display "1234" in "999.99" puts the "4" behind the point, so "123.40" becomes "?23.40".
    if (point_overflow) m.text[0] = '?';
    // Digits still left over found no position: "5.256" in "ZZ9.99" shows "  ?.25".
    if (std::any_of(value.begin() + static_cast<long>(k), value.end(), is_digit))
        m.text[shift_cell != std::string::npos ? shift_cell : 0] = '?';
    // A negative number whose picture has no sign position shows "-" in the
    // blank just before its digits, or "?" when there is no room for it.
    if (negative && display_mode && !allows_sign(picture)) {
        const auto first = std::find_if(m.positions.begin(), m.positions.end(), [&](const input_position &p) {
            return p.took && value[p.value] != ' ';
        });
        if (first != m.positions.end()) {
            // -12 in "ZZZ9" becomes " -12", while in "9999" the cell before the digits is "0" and
            // the result is "?012".
            if (first->cell > 0 && m.text[first->cell - 1] == ' ') m.text[first->cell - 1] = '-';
            else m.text[0] = '?';
        }
    }
    return m;
}

}

extern "C" char *merge_mask(FIELD *field, const char *picture)
{
    auto &e = fields::engine();
    char *out = fields::display_buffer();
    out[0] = '\0';
    if (field == nullptr) return out;
    std::string_view value = field->fbuff != nullptr ? field->fbuff : "";
    // During an edit the sign is kept in the engine, apart from the digits.
    bool negative = e.negative != 0;
    if (e.display_mode) {
        // A stored number carries its sign as a leading "-".
        negative = fields::is_numeric(*field) && !value.empty() && value.front() == '-';
        // Left in, the "-" would use up a digit position.
        if (negative) value.remove_prefix(1);
    }
    const auto m = fields::merge(*field, picture != nullptr ? picture : "", value, negative, e.display_mode != 0);
    const std::size_t n = std::min<std::size_t>(m.text.size(), fields::display_chars);
    std::memcpy(out, m.text.data(), n);
    out[n] = '\0';
    return out;
}
