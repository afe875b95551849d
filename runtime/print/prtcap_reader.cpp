// "prtcap" is read line by line: an entry from its "BEGIN(name)" line to its
// "END" line, one keyword and one value a line.
#include "runtime/print/prtcap_reader.h"

namespace print {

namespace {

constexpr std::string_view begin_mark = "BEGIN(";

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// The lines of a text file, without their line ends (LF or CR LF).
class lines {
public:
    explicit lines(std::string_view text) : rest_(text) {}
    std::optional<std::string_view> next()
    {
        // A line end at the very end of the file adds no empty line: "A\r\nB\n" gives "A", "B",
        // then nothing. The lines are views, so the text must outlive them.
        if (rest_.empty()) return std::nullopt;
        std::size_t cut = rest_.find('\n');
        std::string_view line = rest_.substr(0, cut);
        rest_ = cut == std::string_view::npos ? std::string_view() : rest_.substr(cut + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        return line;
    }

private:
    std::string_view rest_;
};

std::string_view skip_blanks(std::string_view s)
{
    std::size_t i = 0;
    while (i < s.size() && is_blank(s[i])) ++i;
    return s.substr(i);
}

// A token ends at a blank or a tab; a value ends at a '#' as well.
std::string_view take_token(std::string_view &s, bool value)
{
    // Cuts the token off the front of s, so a second call on the same line gets the value. '#'
    // ends only a value: "12#note" gives "12", while a keyword keeps its '#' for read_entry to
    // recognise a comment. A literal '#' in a value has to be written as \043, a blank as \S.
    s = skip_blanks(s);
    std::size_t n = 0;
    while (n < s.size() && !is_blank(s[n]) && !(value && s[n] == '#')) ++n;
    std::string_view token = s.substr(0, n);
    s.remove_prefix(n);
    return token;
}

void apply(cap_table &caps, int slot, std::string_view value)
{
    if (slot == cap::POSTSCRIPT || slot == cap::ATTR_REFRESH) {
        caps[slot] = std::string(1, '\1');   // the keyword alone switches it on
    } else if (value.empty()) {
        // A keyword without a value takes the capability away, even a default: "CR" alone leaves
        // CR absent.
        caps[slot].reset();
    } else if (slot == cap::NUM_LINES || slot == cap::NUM_COLS) {
        // The number is stored as one byte, not as digits: "66" becomes the byte 66, and 300
        // becomes 300 - 256 = 44.
        caps[slot] = std::string(1, static_cast<char>(cap_number(value)));
    } else {
        caps[slot] = cap_escape(value);
    }
}

}

cap_table default_caps()
{
    cap_table caps{};
    // One character with the code 66, the same one-byte form that apply stores.
    caps[cap::NUM_LINES].emplace(1, static_cast<char>(66));
    caps[cap::NUM_COLS].emplace(1, static_cast<char>(80));
    caps[cap::CR].emplace("\r");
    caps[cap::LF].emplace("\n");
    return caps;
}

entry_result read_entry(std::string_view file, std::string_view name, cap_table caps)
{
    entry_result out;
    out.caps = std::move(caps);
    // The closing ')' is part of the match, so "lp" does not find "BEGIN(lp2)". The heading must
    // start in the first column, and the first of two entries with the same name is taken.
    const std::string heading = std::string(begin_mark) + std::string(name) + ")";
    lines in(file);
    std::optional<std::string_view> line;
    while ((line = in.next()) && !line->starts_with(heading)) {}
    if (!line) {
        out.result = entry_result::status::missing;
        return out;
    }
    while ((line = in.next())) {
        std::string_view rest = skip_blanks(*line);
        if (rest.starts_with("END")) {
            out.result = entry_result::status::loaded;
            return out;
        }
        // The next entry's heading also closes this one, with a warning, so its keywords do not
        // mix into these capabilities.
        if (rest.starts_with(begin_mark)) {
            out.warnings.push_back("WARNING: BEGIN without END.  Assuming entry is complete.\n");
            out.result = entry_result::status::loaded;
            return out;
        }
        std::string_view word = take_token(rest, false);
        if (word.empty()) continue;
        const int slot = keyword_slot(word);
        if (slot < 0) {
            // Comments pass silently; other unknown words are reported and the rest of their line
            // is ignored.
            if (word.front() != '#')
                out.warnings.push_back("WARNING: Skipping unrecognized token (" + std::string(word) + ").\n");
            continue;
        }
        apply(out.caps, slot, take_token(rest, true));
    }
    // The capabilities read so far stay in out.caps; the status tells the caller that END never
    // came.
    out.result = entry_result::status::unexpected_eof;
    return out;
}

std::vector<std::string> entry_names(std::string_view file, std::size_t limit)
{
    std::vector<std::string> names;
    lines in(file);
    while (auto line = in.next()) {
        if (names.size() >= limit) break;
        if (!line->starts_with(begin_mark)) continue;
        std::string_view name = line->substr(begin_mark.size());
        // An empty view must not be shortened, hence the test; "BEGIN(lp)" gives "lp".
        if (!name.empty()) name.remove_suffix(1);   // the closing ')'
        names.emplace_back(name);
    }
    return names;
}

}
