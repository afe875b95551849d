// input_wx: one field run with its hooks, ended by Enter, Esc, one of the
// caller's keys, or by its positions being used up.
#include "field.h"
#include "runtime/fields/field_state.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

// ichar is set again around every hook: a hook may run another field, and the
// key that ended this one is what its caller reads.
bool passes(FIELD *field, int key)
{
    ichar = key;
    if (field->fvalid == nullptr) return true;
    const bool ok = field->fvalid(field) != 0;
    ichar = key;
    return ok;
}

}

extern "C" int input_wx(FIELD *field, ...)
{
    std::vector<int> keys;
    va_list ap;
    va_start(ap, field);
    for (int k = va_arg(ap, int); k != 0; k = va_arg(ap, int)) keys.push_back(k);
    va_end(ap);
    if (field == nullptr) return K_ESC;

    // This call's own copy: a hook that runs another field cannot make Esc here
    // bring back that field's value.
    std::optional<std::string> saved;
    if (field->fbuff != nullptr && field->fbuff[0] != '\0') saved = field->fbuff;

    if (field->fpre != nullptr && field->fpre(field) == 0) return K_ESC;

    int key;
    for (;;) {
        fields::engine().leave = 0;
        if (field->finput == nullptr) {
            disp_field(field, field->fattrib_on);
            key = ichar;
        } else {
            key = field->finput(field);
        }
        ichar = key;
        if (key == K_CR) {
            if (passes(field, key)) break;
        } else if (key == K_ESC) {
            if (saved) std::memcpy(field->fbuff, saved->c_str(), saved->size() + 1);
            break;
        } else if (std::find(keys.begin(), keys.end(), key) != keys.end()) {
            if (passes(field, key)) break;
        } else if (fields::engine().leave) {
            break;
        }
        // Without an editor nothing can change: showing it again would only
        // repeat for ever.
        if (field->finput == nullptr) break;
    }

    ichar = key;
    if (key != K_ESC && field->fpost != nullptr) {
        field->fpost(field);
        ichar = key;
    }
    return key;
}
