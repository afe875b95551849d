// Wildcard matching of a name against a pattern with "?", "*" and sets.
#include "wexlo.h"

#include <cstring>

namespace {

// The "]" closing a set that starts at p (just after its "["), or nullptr.
const char *set_end(const char *p) { return std::strchr(p, ']'); }

// One character against the pattern element at p; *after gets the element's end.
bool one_matches(char c, const char *p, const char **after)
{
    if (*p == '?') {
        *after = p + 1;
        return true;
    }
    if (*p == '[') {
        if (const char *close = set_end(p + 1)) {
            const bool negated = p[1] == '^';
            bool member = false;
            for (const char *s = p + 1; s < close; ++s) member = member || *s == c;   // "^" counts as a member
            *after = close + 1;
            return negated ? !member : member;
        }
        // An unclosed "[" is a plain character.
    }
    *after = p + 1;
    return *p == c;
}

}

// Greedy with one point to come back to: the last "*" seen, and the name
// position it has swallowed up to. A later "*" replaces it, which never loses
// a match, and keeps the work to the product of the two lengths.
extern "C" int match_name(const char *name, const char *pattern)
{
    if (name == nullptr || pattern == nullptr) return 0;
    const char *n = name;
    const char *p = pattern;
    const char *star = nullptr;     // pattern just after the last "*"
    const char *star_name = nullptr;
    for (;;) {
        if (*p == '*') {
            if (p[1] == '\0') return 1;
            // The rest of the pattern is tried from here and each later
            // character, never against an empty rest of the name.
            if (*n == '\0') return 0;
            star = p + 1;
            star_name = n;
            p = star;
            continue;
        }
        if (*p == '\0' && *n == '\0') return 1;
        const char *after = nullptr;
        if (*p != '\0' && *n != '\0' && one_matches(*n, p, &after)) {
            ++n;
            p = after;
            continue;
        }
        if (star == nullptr) return 0;
        ++star_name;
        if (*star_name == '\0') return 0;
        n = star_name;
        p = star;
    }
}
