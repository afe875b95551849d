// Which keys a picture position takes, with the position's change of case.
#include "field.h"
#include "runtime/fields/picture.h"

#include <cstring>

namespace {

// These tests compare against ASCII ranges, so accented letters and the C locale play no part in
// what a position takes.
bool is_digit(int c) { return c >= '0' && c <= '9'; }
bool is_upper(int c) { return c >= 'A' && c <= 'Z'; }
bool is_lower(int c) { return c >= 'a' && c <= 'z'; }
bool is_letter(int c) { return is_upper(c) || is_lower(c); }
bool is_word(int c) { return is_letter(c) || is_digit(c) || c == '_'; }
int to_upper(int c) { return is_lower(c) ? c - 'a' + 'A' : c; }
int to_lower(int c) { return is_upper(c) ? c - 'A' + 'a' : c; }

// The whole buffer is searched, wherever the cursor stands; a missing field or buffer counts as
// holding no point.
bool holds_point(const FIELD *field)
{
    return field != nullptr && field->fbuff != nullptr && std::strchr(field->fbuff, '.') != nullptr;
}

bool numeric_takes(int k, int c, const FIELD *field)
{
    switch (c) {
    case '9': case 'Z': case 'z': case '$': case '*': return is_digit(k);
    // With "125" in the buffer a '.' is taken, with "12.5" it is refused.
    case '8': return is_digit(k) || (k == '.' && !holds_point(field));
    case '.': return k == '.';
    default: return false;
    }
}

// Case is changed before the test: under 'A' a typed 'q' becomes 'Q' and passes, while '7' stays
// as it is and is refused.
bool text_takes(int &k, int c, const FIELD *field)
{
    switch (c) {
    case 'x': case '@': return true;
    case 'X': k = to_upper(k); return true;
    case 'V': k = to_lower(k); return true;
    case 'A': k = to_upper(k); return is_letter(k) || k == ' ';
    case 'a': return is_letter(k) || k == ' ';
    case 'B': k = to_lower(k); return is_letter(k) || k == ' ';
    case 'C': k = to_lower(k); return is_letter(k);
    case 'c': k = to_lower(k); return is_word(k);
    case 'P': k = to_upper(k); return is_word(k) || k == ' ';
    case 'p': return is_word(k) || k == ' ';
    case 'Q': k = to_lower(k); return is_word(k) || k == ' ';
    case '9': case 'Z': case 'z': case '$': return is_digit(k);
    case '8': return is_digit(k) || (k == '.' && !holds_point(field));
    case '!': return k != ' ';
    default: return false;
    }
}

}

extern "C" int valid_char(int *key, int c, FIELD *field)
{
    // An "I" position stores the low byte of any key, but never a NUL, which
    // would cut the value short.
    if (c == 'I') return (*key & 0xFF) != 0;
    int k = *key;
    if (k < 0x20 || k > 0x7E) return 0;
    bool ok;
    // A null field falls through to the text rules. In the date test strchr would also find the
    // string's closing NUL, so c == 0 is ruled out separately.
    if (field != nullptr && fields::is_numeric(*field)) ok = numeric_takes(k, c, field);
    else if (field != nullptr && fields::is_date(*field)) ok = std::strchr("DHMNSTWY", c) != nullptr && c != 0 && is_digit(k);
    else ok = text_takes(k, c, field);
    // Written back only on acceptance, so a refused key reaches the caller unchanged even if
    // text_takes altered its copy.
    if (ok) *key = k;
    return ok ? 1 : 0;
}
