// Picture expansion: run counts such as X(12), and the fit of a text picture to
// the length of its field.
#include "runtime/fields/picture.h"
#include "runtime/fields/field_state.h"

#include <algorithm>
#include <cstring>

namespace fields {

bool is_numeric(const FIELD &f) { return f.ftype == type_numeric; }
bool is_date(const FIELD &f) { return f.ftype == type_date || f.ftype == type_date_time; }
bool is_text(const FIELD &f) { return !is_numeric(f) && !is_date(f); }

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The count of a run "(digits)" starting at picture[i]; npos when it is none.
std::size_t run_count(std::string_view picture, std::size_t i, std::size_t &end)
{
    std::size_t j = i + 1, n = 0;
    while (j < picture.size() && is_digit(picture[j])) {
        // Counts beyond the work copy change nothing; keep the number small.
        n = std::min<std::size_t>(n * 10 + static_cast<std::size_t>(picture[j] - '0'), picture_chars + 1);
        ++j;
    }
    // Without digits or a closing ")" this is no count, and expand keeps the "(" as an ordinary
    // character.
    if (j == i + 1 || j >= picture.size() || picture[j] != ')') return std::string_view::npos;
    // end is the ")" itself, so the loop in expand steps past it.
    end = j;
    return n;
}

}

// Copies the picture once, repeating the last character written where a count follows: "X(3)9(2)"
// gives "XXX99", and "AX(0)9" gives "A9".
std::string expand(std::string_view picture)
{
    std::string out;
    for (std::size_t i = 0; i < picture.size(); ++i) {
        const char c = picture[i];
        const char before = i > 0 ? picture[i - 1] : '\0';
        std::size_t end = 0;
        // A "(" at the start or after a blank, "^" or "(" is picture text, as in "(999)". out can
        // be empty after a count of 0, and then there is no character to repeat.
        if (c == '(' && i > 0 && before != ' ' && before != '^' && before != '(' && !out.empty()) {
            const std::size_t n = run_count(picture, i, end);
            if (n != std::string_view::npos) {
                // The character before the count stands once already.
                if (n == 0) out.pop_back();
                else out.append(std::min(n - 1, picture_chars - out.size()), out.back());
                i = end;
                continue;
            }
        }
        if (out.size() < picture_chars) out += c;
    }
    return out;
}

bool allows_sign(std::string_view picture)
{
    return !picture.empty() && (picture.front() == '-' || picture.front() == '(' || picture.back() == '-');
}

prepared_picture prepare(const FIELD &f)
{
    prepared_picture p;
    p.text = expand(f.fmask != nullptr ? f.fmask : "");
    // This must come before the fit below, because length_limit adds separators to flen. Blanks
    // and dashes inside "^" pairs count too.
    if (f.ftype != type_date)
        p.separators = static_cast<int>(std::count_if(p.text.begin(), p.text.end(), [](char c) {
            return c == ' ' || c == '(' || c == ')' || c == '-';
        }));
    if (is_numeric(f)) p.sign_allowed = allows_sign(p.text);
    if (is_text(f)) {
        const auto limit = static_cast<std::size_t>(length_limit(f, p));
        const auto flen = static_cast<std::size_t>(std::max<int>(f.flen, 0));
        // With flen 5, "X(12)" is cut to "XXXXX" and "A9" grows to "A9999"; an empty or
        // one-character picture is not stretched.
        if (p.text.size() > limit) p.text.resize(limit);
        else if (p.text.size() >= 2 && p.text.size() < flen)
            p.text.append(std::min(flen, picture_chars) - p.text.size(), p.text.back());
    }
    return p;
}

int length_limit(const FIELD &f, const prepared_picture &p) { return std::max(0, f.flen + p.separators); }

}

// out needs picture_chars + 1 bytes for the longest result; a null picture gives an empty string.
extern "C" char *expand_mask(const char *picture, char *out)
{
    const std::string text = fields::expand(picture != nullptr ? picture : "");
    std::memcpy(out, text.c_str(), text.size() + 1);
    return out;
}
