// The picture scan: what each picture character is, with "^" pairs turning
// input characters into literals.
#include "runtime/fields/picture.h"
#include "runtime/fields/field_state.h"

#include <cstring>

namespace fields {

namespace {

// strchr also matches the terminator, so a zero character is ruled out first.
bool one_of(int c, const char *set) { return c != 0 && std::strchr(set, c) != nullptr; }

}

// Gives 0 for "^", 1 for an input position, 2 for a literal and 3 for a text "!". The toggle lives
// in the engine between calls, so characters have to come in picture order.
int picture_class(int type, int c)
{
    auto &e = engine();
    if (c == '^') {
        e.literal = !e.literal;
        return 0;
    }
    // The decimal point keeps its place inside a "^" pair; the sign characters
    // are never input positions.
    if (type == type_numeric && c == '.') return 1;
    if (e.literal) return 2;
    if (type == type_numeric) return one_of(c, "9Zz8$") ? 1 : 2;
    if (type == type_date || type == type_date_time) return one_of(c, "DHMNSTWY") ? 1 : 2;
    if (c == '!') return 3;
    return one_of(c, "x@XVAaBCcPpQ9Zz8I$") ? 1 : 2;
}

std::vector<role> scan(int type, std::string_view picture)
{
    const bool numeric = type == type_numeric;
    std::vector<role> roles;
    roles.reserve(picture.size());
    // A "^" left unpaired by an earlier scan would otherwise turn this picture's positions into
    // literals.
    engine().literal = 0;
    bool dollar_seen = false;
    for (std::size_t i = 0; i < picture.size(); ++i) {
        const char c = picture[i];
        const int cls = picture_class(type, c);
        const bool literal_on = engine().literal != 0;
        role r;
        if (cls == 0) r = role::caret;
        else if (numeric && (c == '(' || c == ')' || c == '-')) r = role::sign;
        else if (numeric && c == '.') r = role::point;
        else if (cls == 3) r = role::hidden;
        else if (cls == 2) {
            // The first "*" of a run stays a literal and those after it take digits: "***9" has
            // three positions.
            if (numeric && !literal_on && c == '*' && i > 0 && picture[i - 1] == '*') r = role::position;
            else if (numeric && !literal_on && c == ',') r = role::comma;
            else r = role::literal;
        } else if (c == '$' && !dollar_seen) {
            // In "$$9" the first "$" is fixed and the second takes a digit.
            dollar_seen = true;
            r = role::fixed_dollar;
        } else {
            r = role::position;
        }
        // One role per picture character, "^" included, so merge can index both alike.
        roles.push_back(r);
    }
    return roles;
}

}

extern "C" int mask_class(FIELD *field, int c)
{
    return fields::picture_class(field != nullptr ? field->ftype : fields::type_text, c);
}
