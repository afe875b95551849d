/*
 * Turns script text into the input events it stands for, in one pass from left to right.
 * parse_key_script handles plain characters itself and gives each <...> token to parse_token,
 * which tries mouse words first, then modifier prefixes and key names. Held buttons and pointer
 * position are carried from token to token. The first error stops the parse, with its byte offset
 * from 0 in the message.
 */
#include "runtime/platform/key_script.h"
#include "runtime/platform/bios_video.h"
#include "runtime/platform/cp437.h"

#include <cctype>
#include <charconv>

namespace platform {

namespace {

input_event key_event(keystroke k)
{
    input_event e;
    e.key = k;
    return e;
}

// A cell of the emulated screen: anything else has no pixel position (and a
// huge number would overflow turning into one).
bool read_cell(std::string_view args, int &row, int &col)
{
    auto sp = args.find(' ');
    if (sp == std::string_view::npos) return false;
    auto a = args.substr(0, sp), b = args.substr(sp + 1);
    auto r1 = std::from_chars(a.data(), a.data() + a.size(), row);
    auto r2 = std::from_chars(b.data(), b.data() + b.size(), col);
    // Both numbers must use up their text, so a second space or trailing characters make the token
    // fail.
    return r1.ec == std::errc{} && r1.ptr == a.data() + a.size() && r2.ec == std::errc{} &&
           r2.ptr == b.data() + b.size() && row >= 1 && col >= 1 && row <= screen_rows && col <= screen_cols;
}

// One <...> token; false when it means nothing.
bool parse_token(std::string_view tok, std::vector<input_event> &out, int &buttons, int &x, int &y)
{
    auto sp = tok.find(' ');
    std::string_view word = tok.substr(0, sp), args = sp == std::string_view::npos ? "" : tok.substr(sp + 1);
    // Masks over the held buttons: 1 is the primary, 2 the secondary. Drag and Move change neither
    // and give the same event; only a button already held tells them apart.
    struct mouse_word { std::string_view name; int set, clear; };
    static constexpr mouse_word mouse_words[] = {
        {"Press", 1, 0}, {"Release", 0, 1}, {"Drag", 0, 0}, {"Move", 0, 0},
        {"RPress", 2, 0}, {"RRelease", 0, 2}, {"Click", 1, 0},
    };
    for (const auto &m : mouse_words) {
        if (word != m.name) continue;
        int row, col;
        if (!read_cell(args, row, col)) return false;
        // Row 5, column 10 becomes x 72, y 32.
        x = (col - 1) * 8;
        y = (row - 1) * 8;
        // RPress with the primary button held gives 1 | 2 = 3; a Release after it leaves 2.
        buttons = (buttons | m.set) & ~m.clear;
        input_event e;
        e.is_mouse = true;
        e.mouse = {buttons, x, y};
        out.push_back(e);
        // The press is already queued; the release follows as its own event at the same cell.
        if (word == "Click") {
            buttons &= ~1;
            e.mouse = {buttons, x, y};
            out.push_back(e);
        }
        return true;
    }
    if (!args.empty()) return false;
    if (word == "lt") {
        out.push_back(key_event(ascii_keystroke('<')));
        return true;
    }
    unsigned mods = mod_none;
    // The size test leaves at least one character as the key, so <A--> is Alt with '-'. Prefixes
    // may come in any order.
    while (word.size() > 2 && word[1] == '-') {
        switch (word[0]) {
        case 'S': mods |= mod_shift; break;
        case 'C': mods |= mod_ctrl; break;
        case 'A': mods |= mod_alt; break;
        default: return false;
        }
        word.remove_prefix(2);
    }
    // A single character takes Alt alone, or Ctrl alone with a letter; other mixes such as <C-A-x>
    // are rejected.
    if (word.size() == 1 && mods != mod_none) {
        const auto c = static_cast<unsigned char>(word[0]);
        if (mods == mod_alt) {
            auto k = alt_keystroke(c);
            if (!k) return false;
            out.push_back(key_event(*k));
            return true;
        }
        if (mods == mod_ctrl && std::isalpha(c)) {
            // Keeping the low five bits gives the control code: 'x' is 0x78, so Ctrl-X is 0x18.
            out.push_back(key_event(ascii_keystroke(static_cast<unsigned char>(std::tolower(c) & 0x1F))));
            return true;
        }
        return false;
    }
    auto key = pc_key_by_name(word);
    if (!key) return false;
    auto k = named_keystroke(*key, mods);
    if (!k) return false;
    out.push_back(key_event(*k));
    return true;
}

// The length of the UTF-8 sequence starting with b; 0 when b cannot start one.
int utf8_length(unsigned char b)
{
    if (b < 0x80) return 1;
    if ((b & 0xE0) == 0xC0) return 2;
    if ((b & 0xF0) == 0xE0) return 3;
    if ((b & 0xF8) == 0xF0) return 4;
    return 0;
}

}

key_script parse_key_script(std::string_view text)
{
    key_script s;
    // Each script starts with no button held, so a Drag in a script appended later does not carry
    // on a press from an earlier one.
    int buttons = 0, x = 0, y = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b == '\n' || b == '\r') {
            ++i;
            continue;
        }
        if (b == '<') {
            auto end = text.find('>', i);
            if (end == std::string_view::npos || !parse_token(text.substr(i + 1, end - i - 1), s.events, buttons, x, y)) {
                // Events read before the error stay in the result, so callers must test error
                // before using them.
                s.error = "bad key script token at offset " + std::to_string(i);
                return s;
            }
            i = end + 1;
            continue;
        }
        const int len = utf8_length(b);
        if (len == 1) {
            s.events.push_back(key_event(ascii_keystroke(b)));
            ++i;
            continue;
        }
        char32_t cp = 0;
        // The length is checked here so that the loop below cannot read past the end of the text.
        bool ok = len > 0 && i + static_cast<std::size_t>(len) <= text.size();
        if (ok) {
            // The mask strips the length bits from the lead byte. For C3 A9 it is 0x1F, leaving 3;
            // the loop then makes 3 << 6 | 0x29 = 0xE9, which is é.
            cp = b & (0x7F >> len);
            for (int k = 1; k < len; ++k) {
                const auto cb = static_cast<unsigned char>(text[i + k]);
                if ((cb & 0xC0) != 0x80) ok = false;
                cp = cp << 6 | (cb & 0x3F);
            }
        }
        const int byte = ok ? unicode_to_cp437(cp) : -1;
        if (byte < 0) {
            s.error = "character not in code page 437 at offset " + std::to_string(i);
            return s;
        }
        // Scan code 0 matches what the key decoder reports for such characters from a terminal.
        s.events.push_back(key_event({0, static_cast<std::uint8_t>(byte)}));
        i += static_cast<std::size_t>(len);
    }
    return s;
}

}
