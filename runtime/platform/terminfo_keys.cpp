/*
 * Builds and searches the table that maps the byte strings of special keys to key entries.
 * default_key_sequences fills it with the built-in forms, and add_terminfo_sequences then lays a
 * terminal's own strings over it; the order matters because a later set of the same string
 * replaces the earlier entry. On input, longest_prefix finds what the bytes begin with, and
 * starts_longer tells whether more bytes could still complete a longer string. Both rely on the
 * length that set records, so entries have to go in through set.
 */
#include "runtime/platform/terminfo_keys.h"

#include <algorithm>
#include <charconv>

namespace platform {

namespace {

constexpr std::string_view csi = "\x1b[", ss3 = "\x1bO";

struct letter_key { char final; pc_key key; };
// CSI and SS3 sequences that end in a letter; xterm adds "1;<mod>" for modifiers.
constexpr letter_key letter_keys[] = {
    {'A', pc_key::up}, {'B', pc_key::down}, {'C', pc_key::right}, {'D', pc_key::left},
    {'H', pc_key::home}, {'F', pc_key::end},
    {'P', pc_key::f1}, {'Q', pc_key::f2}, {'R', pc_key::f3}, {'S', pc_key::f4},
};

struct tilde_key { int number; pc_key key; };
// VT220-style "CSI <n> ~" keys (1/4 and 7/8 are Home/End on xterm/linux and rxvt).
constexpr tilde_key tilde_keys[] = {
    {1, pc_key::home}, {2, pc_key::ins}, {3, pc_key::del}, {4, pc_key::end},
    {5, pc_key::pgup}, {6, pc_key::pgdn}, {7, pc_key::home}, {8, pc_key::end},
    {11, pc_key::f1}, {12, pc_key::f2}, {13, pc_key::f3}, {14, pc_key::f4}, {15, pc_key::f5},
    {17, pc_key::f6}, {18, pc_key::f7}, {19, pc_key::f8}, {20, pc_key::f9}, {21, pc_key::f10},
    {23, pc_key::f11}, {24, pc_key::f12},
};

// rxvt marks modifiers by the final byte instead of a parameter.
struct rxvt_final { char final; unsigned mods; };
constexpr rxvt_final rxvt_finals[] = {{'$', mod_shift}, {'^', mod_ctrl}, {'@', mod_ctrl | mod_shift}};

// The application keypad: SS3 and a letter for each key that types a character.
constexpr std::string_view keypad_finals = "jklmnopqrstuvwxyX", keypad_chars = "*+,-./0123456789=";

constexpr int first_modifier = 2, last_modifier = 16;   // xterm: 1 + shift|alt|ctrl|meta

key_entry named(pc_key k, unsigned mods = mod_none) { return key_entry{k, mods, false, 0}; }

std::string str(std::string_view a, std::string_view b = {}, std::string_view c = {})
{
    std::string s(a);
    s += b;
    s += c;
    return s;
}

struct cap_key { std::string_view name; pc_key key; unsigned mods; };
constexpr cap_key plain_caps[] = {
    {"kcuu1", pc_key::up, mod_none}, {"kcud1", pc_key::down, mod_none},
    {"kcub1", pc_key::left, mod_none}, {"kcuf1", pc_key::right, mod_none},
    {"khome", pc_key::home, mod_none}, {"kend", pc_key::end, mod_none},
    {"kich1", pc_key::ins, mod_none}, {"kdch1", pc_key::del, mod_none},
    {"kpp", pc_key::pgup, mod_none}, {"knp", pc_key::pgdn, mod_none},
    {"kbs", pc_key::backspace, mod_none}, {"kcbt", pc_key::tab, mod_shift},
    {"kent", pc_key::enter, mod_none},
    // the keypad's corners
    {"ka1", pc_key::home, mod_none}, {"ka3", pc_key::pgup, mod_none},
    {"kc1", pc_key::end, mod_none}, {"kc3", pc_key::pgdn, mod_none},
    {"kri", pc_key::up, mod_shift}, {"kind", pc_key::down, mod_shift},
};

// Shifted keys, and with a suffix 3..8 the other xterm modifier numbers.
constexpr cap_key modified_caps[] = {
    {"kLFT", pc_key::left, mod_shift}, {"kRIT", pc_key::right, mod_shift},
    {"kUP", pc_key::up, mod_shift}, {"kDN", pc_key::down, mod_shift},
    {"kHOM", pc_key::home, mod_shift}, {"kEND", pc_key::end, mod_shift},
    {"kIC", pc_key::ins, mod_shift}, {"kDC", pc_key::del, mod_shift},
    {"kPRV", pc_key::pgup, mod_shift}, {"kNXT", pc_key::pgdn, mod_shift},
};

// Indexed by (n - 1) / 12. With n at most 63 the index ends at 5, and that last group is reached
// by kf61..kf63 alone.
constexpr unsigned fkey_groups[] = {
    mod_none, mod_shift, mod_ctrl, mod_ctrl | mod_shift, mod_alt, mod_alt | mod_shift,
};

// kf<n>: F1..F12 in groups of twelve per modifier set; 0 when name is not one.
int function_key_number(std::string_view name)
{
    if (!name.starts_with("kf") || name.size() < 3) return 0;
    int n = 0;
    auto [end, ec] = std::from_chars(name.data() + 2, name.data() + name.size(), n);
    // The number must use up the whole name, so "kf1x" gives 0. The limit of 63 also keeps the
    // index into fkey_groups in range.
    if (ec != std::errc{} || end != name.data() + name.size() || n < 1 || n > 63) return 0;
    return n;
}

bool cap_meaning(std::string_view name, key_entry &e)
{
    if (int n = function_key_number(name)) {
        // For kf23, 22 % 12 = 10 gives F11 and 22 / 12 = 1 gives Shift. The sum needs f1..f12 to
        // be consecutive in pc_key.
        e = named(static_cast<pc_key>(static_cast<int>(pc_key::f1) + (n - 1) % 12), fkey_groups[(n - 1) / 12]);
        return true;
    }
    for (const auto &c : plain_caps)
        if (c.name == name) { e = named(c.key, c.mods); return true; }
    for (const auto &c : modified_caps) {
        if (!name.starts_with(c.name)) continue;
        std::string_view rest = name.substr(c.name.size());
        if (rest.empty()) { e = named(c.key, c.mods); return true; }
        // "kLFT5" leaves "5", which xterm_mods turns into Ctrl. A suffix of 2 means Shift, the
        // same as the bare name; a longer or different rest matches nothing.
        if (rest.size() == 1 && rest[0] >= '2' && rest[0] <= '8') {
            e = named(c.key, xterm_mods(rest[0] - '0'));
            return true;
        }
    }
    return false;
}

// A key string that would swallow typed characters, or every escape sequence.
bool unusable_key_string(std::string_view s)
{
    if (s.empty()) return true;
    const auto first = static_cast<unsigned char>(s[0]);
    // Compared as unsigned, so bytes from 0x80 up are refused as text too. DEL and control bytes
    // such as 0x08 pass, since a Backspace key may send just that one byte.
    if (first >= 0x20 && first != 0x7F) return true;
    return s == "\x1b" || s == csi || s == ss3;
}

}

unsigned xterm_mods(long param)
{
    if (param < 2) return mod_none;
    // The parameter is one more than the bit set: 6 gives 5, which is 1 | 4, Shift and Ctrl.
    const auto bits = static_cast<unsigned long>(param - 1);
    unsigned mods = mod_none;
    if (bits & 1) mods |= mod_shift;
    if (bits & (2 | 8)) mods |= mod_alt;   // Meta counts as Alt: the PC has no Meta key
    if (bits & 4) mods |= mod_ctrl;
    return mods;
}

void key_sequences::set(std::string_view seq, key_entry e)
{
    table.insert_or_assign(std::string(seq), e);
    // Both searches stop at this length, so a string added without raising it could be missed.
    if (seq.size() > longest) longest = seq.size();
}

const key_entry *key_sequences::find(std::string_view seq) const
{
    auto it = table.find(seq);
    return it == table.end() ? nullptr : &it->second;
}

const key_entry *key_sequences::longest_prefix(std::string_view bytes, std::size_t &length) const
{
    // Going from long to short makes the first hit the longest one. Empty input gives nullptr, and
    // length is written only on a hit.
    for (std::size_t k = std::min(bytes.size(), longest); k > 0; --k) {
        if (const key_entry *e = find(bytes.substr(0, k))) {
            length = k;
            return e;
        }
    }
    return nullptr;
}

bool key_sequences::starts_longer(std::string_view bytes) const
{
    if (bytes.size() >= longest) return false;
    // In sorted order the strings that begin with bytes follow directly after bytes itself, so
    // looking at one entry past an exact match is enough.
    auto it = table.lower_bound(bytes);
    if (it != table.end() && it->first == bytes) ++it;
    return it != table.end() && it->first.starts_with(bytes);
}

key_sequences default_key_sequences()
{
    key_sequences s;
    for (const auto &k : letter_keys) {
        const std::string_view f(&k.final, 1);
        // The bare CSI form is set just for keys that pc_key orders before f1; the SS3 form below
        // is set for each letter.
        if (k.key < pc_key::f1) s.set(str(csi, f), named(k.key));
        s.set(str(ss3, f), named(k.key));
        for (int m = first_modifier; m <= last_modifier; ++m) {
            const std::string mod = std::to_string(m);
            // With m = 5 and 'A' this is ESC [ 1 ; 5 A, Ctrl-Up; the next line adds ESC O 5 A for
            // the same key.
            s.set(str(csi, "1;" + mod, f), named(k.key, xterm_mods(m)));
            s.set(str(ss3, mod, f), named(k.key, xterm_mods(m)));   // older xterm and konsole
        }
    }
    s.set(str(csi, "Z"), named(pc_key::tab, mod_shift));

    for (const auto &k : tilde_keys) {
        const std::string n = std::to_string(k.number);
        s.set(str(csi, n, "~"), named(k.key));
        for (int m = first_modifier; m <= last_modifier; ++m)
            s.set(str(csi, n + ";" + std::to_string(m), "~"), named(k.key, xterm_mods(m)));
        // The final byte stands in place of the tilde: ESC [ 3 $ is Shift-Del and ESC [ 3 ^ is
        // Ctrl-Del.
        for (const auto &r : rxvt_finals) s.set(str(csi, n, std::string_view(&r.final, 1)), named(k.key, r.mods));
    }

    // rxvt: Shift-arrows as CSI a..d, Ctrl-arrows as SS3 a..d
    constexpr pc_key rxvt_arrows[] = {pc_key::up, pc_key::down, pc_key::right, pc_key::left};
    for (int i = 0; i < 4; ++i) {
        const char f = static_cast<char>('a' + i);
        s.set(str(csi, std::string_view(&f, 1)), named(rxvt_arrows[i], mod_shift));
        s.set(str(ss3, std::string_view(&f, 1)), named(rxvt_arrows[i], mod_ctrl));
    }

    // linux console: F1..F5 as CSI [ A..E
    for (int i = 0; i < 5; ++i) {
        const char f = static_cast<char>('A' + i);
        // The second bracket keeps these apart from the arrows: ESC [ [ A is F1, while ESC [ A is
        // Up.
        s.set(str(csi, "[", std::string_view(&f, 1)), named(static_cast<pc_key>(static_cast<int>(pc_key::f1) + i)));
    }

    // The two strings are paired by position and must stay equally long: 'p' at index 6 types '0'.
    // The entry is marked as a character, so its key field is only a filler.
    for (std::size_t i = 0; i < keypad_finals.size(); ++i)
        s.set(str(ss3, keypad_finals.substr(i, 1)),
              key_entry{pc_key::enter, mod_none, true, static_cast<unsigned char>(keypad_chars[i])});
    s.set(str(ss3, "M"), named(pc_key::enter));
    s.set(str(ss3, "I"), named(pc_key::tab));
    return s;
}

void add_terminfo_sequences(key_sequences &s, const std::vector<std::pair<std::string, std::string>> &caps)
{
    for (const auto &[name, value] : caps) {
        key_entry e;
        // cap_meaning fills e only when it returns true, so a name it does not know never reaches
        // the table.
        if (unusable_key_string(value) || !cap_meaning(name, e)) continue;
        // Terminals number F13 and up differently (rxvt's kf23 is Ctrl-F1, xterm's
        // Shift-F11), so those only add strings the built-in forms do not know.
        if (function_key_number(name) > 12 && s.find(value)) continue;
        // Here the terminal's string wins over a built-in one. If two capabilities share a string,
        // the later in caps wins, except that kf13 and up never replace an entry.
        s.set(value, e);
    }
}

}
