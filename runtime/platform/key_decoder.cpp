#include "runtime/platform/key_decoder.h"

#include "runtime/platform/cp437.h"
#include "runtime/platform/escape_scan.h"
#include "runtime/platform/utf8_input.h"
#include "runtime/platform/xterm_mouse.h"

#include <optional>

namespace platform {

namespace {

constexpr char esc = '\x1b';
constexpr keystroke esc_key{0x01, 0x1B};

decoded incomplete() { return decoded{decoded_kind::incomplete, 0, {}, {}}; }
decoded skip(std::size_t n) { return decoded{decoded_kind::skip, n, {}, {}}; }
decoded key(keystroke k, std::size_t n) { return decoded{decoded_kind::key, n, k, {}}; }

decoded from(std::optional<keystroke> k, std::size_t n) { return k ? key(*k, n) : skip(n); }

decoded from(std::optional<mouse_report> m, std::size_t n)
{
    if (!m) return skip(n);
    return decoded{decoded_kind::mouse, n, {}, *m};
}

// A character with modifiers. The BIOS lets Alt win over Ctrl and Shift (Ctrl-Alt-A
// is Alt-A); where the PC has no Alt pair (Alt-. or Alt-\) the key is as if
// typed without Alt.
std::optional<keystroke> char_keystroke(unsigned char ch, unsigned mods)
{
    if (mods & mod_alt) {
        if (ch == ' ') return named_keystroke(pc_key::space, mod_alt);
        const unsigned char base = (ch >= 1 && ch <= 26) ? static_cast<unsigned char>('a' + ch - 1) : ch;
        if (auto k = alt_keystroke(base)) return k;
    }
    return ascii_keystroke(ch);
}

// A named key with modifiers. The strongest modifier held counts (Alt, then
// Ctrl, then Shift, as in the BIOS); where the PC has no pair for it, the next
// weaker one held, down to the plain key.
std::optional<keystroke> entry_keystroke(const key_entry &e, unsigned extra_mods)
{
    const unsigned mods = e.mods | extra_mods;
    if (e.is_char) return char_keystroke(e.ch, mods);
    for (unsigned m : {mods, mods & ~unsigned{mod_alt}, mods & ~unsigned{mod_alt | mod_ctrl}, unsigned{mod_none}})
        if (auto k = named_keystroke(e.key, m)) return k;
    return std::nullopt;
}

key_entry char_entry(unsigned char c) { return key_entry{pc_key::enter, mod_none, true, c}; }
key_entry named_entry(pc_key k, unsigned mods = mod_none) { return key_entry{k, mods, false, 0}; }

// The key of one ASCII byte that follows ESC (the terminal's Alt prefix).
key_entry byte_entry(unsigned char c, const key_sequences &seqs)
{
    if (const key_entry *e = seqs.find(std::string_view(reinterpret_cast<const char *>(&c), 1))) return *e;
    switch (c) {
    case 0x09: return named_entry(pc_key::tab);
    case 0x0D: return named_entry(pc_key::enter);
    case 0x7F: return named_entry(pc_key::backspace);
    default: return char_entry(c);
    }
}

// A key reported with its Unicode code point and xterm modifier parameter
// (CSI <code> ; <mod> u, or xterm's CSI 27 ; <mod> ; <code> ~).
std::optional<keystroke> other_key(long code, unsigned mods)
{
    switch (code) {
    case 9: return entry_keystroke(named_entry(pc_key::tab), mods);
    case 13: return entry_keystroke(named_entry(pc_key::enter), mods);
    case 27: return entry_keystroke(named_entry(pc_key::esc), mods);
    case 8: case 127: return entry_keystroke(named_entry(pc_key::backspace), mods);
    case 32: return entry_keystroke(named_entry(pc_key::space), mods);
    default: break;
    }
    if (code > 0 && code < 0x7F) {
        auto ch = static_cast<unsigned char>(code);
        if ((mods & mod_shift) && ch >= 'a' && ch <= 'z') ch = static_cast<unsigned char>(ch - 32);
        if (mods & mod_alt)
            if (auto k = alt_keystroke(ch)) return k;
        if (mods & mod_ctrl) {
            if ((ch >= '@' && ch <= '_') || (ch >= 'a' && ch <= 'z')) ch &= 0x1F;
            else if (ch == '2') ch = 0x00;     // the PC's Ctrl-2, Ctrl-6 and Ctrl--
            else if (ch == '6') ch = 0x1E;
            else if (ch == '-') ch = 0x1F;
        }
        return ascii_keystroke(ch);
    }
    if (code >= 0x80 && code <= 0x10FFFF) {
        const int b = unicode_to_cp437(static_cast<char32_t>(code));
        if (b >= 0) return keystroke{0, static_cast<std::uint8_t>(b)};
    }
    return std::nullopt;
}

std::optional<keystroke> extended_key(const escape_scan &s, std::string_view seq)
{
    if (s.form != escape_form::csi) return std::nullopt;
    sequence_params p;
    if (!parse_params(seq.substr(2, seq.size() - 3), p, true)) return std::nullopt;
    const char final = seq.back();
    if (final == 'u' && p.count >= 1 && p.count <= 3 && p.value[0] > 0)
        return other_key(p.value[0], xterm_mods(p.count >= 2 ? p.value[1] : 1));
    if (final == '~' && p.count == 3 && p.value[0] == 27)
        return other_key(p.value[2], xterm_mods(p.value[1]));
    return std::nullopt;
}

// A complete escape sequence; nullopt when it means nothing known.
std::optional<decoded> known_sequence(const escape_scan &s, std::string_view seq, const key_sequences &seqs)
{
    if (s.form == escape_form::x10_mouse) return from(parse_x10_mouse(seq), seq.size());
    if (const key_entry *e = seqs.find(seq)) return from(entry_keystroke(*e, mod_none), seq.size());
    if (seq == "\x1b[200~" || seq == "\x1b[201~") return skip(seq.size());   // bracketed paste
    if (s.form == escape_form::csi && seq.size() > 3 && seq[2] == '<') return from(parse_sgr_mouse(seq), seq.size());
    if (auto k = extended_key(s, seq)) return key(*k, seq.size());
    return std::nullopt;
}

// ESC ESC: Esc, unless the second ESC starts a key sequence (rxvt's Alt-arrows).
decoded escape_escape(std::string_view bytes, const key_sequences &seqs, bool final)
{
    const std::string_view rest = bytes.substr(1);
    if (rest.size() == 1) return final ? key(esc_key, 1) : incomplete();
    const escape_scan s = scan_escape(rest);
    if (s.form == escape_form::other) return key(esc_key, 1);
    if (s.state == scan_state::incomplete) return final ? key(esc_key, 1) : incomplete();
    if (s.state == scan_state::complete)
        if (const key_entry *e = seqs.find(rest.substr(0, s.length)))
            return from(entry_keystroke(*e, mod_alt), 1 + s.length);
    return key(esc_key, 1);
}

// ESC and a key that is not an escape sequence: Alt with that key.
decoded escape_key(std::string_view bytes, const key_sequences &seqs, bool final)
{
    std::size_t n = 0;
    if (const key_entry *e = seqs.longest_prefix(bytes, n)) return from(entry_keystroke(*e, mod_none), n);
    if (!final && seqs.starts_longer(bytes)) return incomplete();
    const auto c = static_cast<unsigned char>(bytes[1]);
    if (c == esc) return escape_escape(bytes, seqs, final);
    if (c < 0x80) return from(entry_keystroke(byte_entry(c, seqs), mod_alt), 2);
    const utf8_char u = decode_utf8(bytes.substr(1));
    if (u.state == utf8_state::incomplete && !final) return incomplete();
    if (u.state != utf8_state::complete) return key(esc_key, 1);
    // No Alt pair exists for a character of the upper half: it arrives as typed.
    const int b = unicode_to_cp437(u.code);
    return b >= 0 ? key(keystroke{0, static_cast<std::uint8_t>(b)}, 1 + u.length) : skip(1 + u.length);
}

decoded decode_escape(std::string_view bytes, const key_sequences &seqs, bool final)
{
    if (bytes.size() == 1) return final ? key(esc_key, 1) : incomplete();
    const escape_scan s = scan_escape(bytes);
    if (s.form == escape_form::other) return escape_key(bytes, seqs, final);
    const auto alt_intro = [&] { return from(entry_keystroke(char_entry(static_cast<unsigned char>(bytes[1])), mod_alt), 2); };
    std::size_t n = 0;
    switch (s.state) {
    case scan_state::incomplete:
        if (!final) return incomplete();
        if (const key_entry *e = seqs.longest_prefix(bytes, n)) return from(entry_keystroke(*e, mod_none), n);
        if (bytes.size() == 2) return alt_intro();     // Alt-[ or Alt-O
        return skip(bytes.size());
    case scan_state::malformed:
        if (s.length == 2) return alt_intro();
        return skip(s.length);
    case scan_state::complete:
        break;
    }
    const std::string_view seq = bytes.substr(0, s.length);
    if (auto d = known_sequence(s, seq, seqs)) return *d;
    // A terminal's own string that runs on past the CSI/SS3 form.
    if (const key_entry *e = seqs.longest_prefix(bytes, n); e && n > s.length)
        return from(entry_keystroke(*e, mod_none), n);
    return skip(s.length);
}

}

decoded decode_input(std::string_view bytes, const key_sequences &seqs, bool final)
{
    if (bytes.empty()) return incomplete();
    if (bytes[0] == esc) return decode_escape(bytes, seqs, final);

    if (!final && seqs.starts_longer(bytes)) return incomplete();
    std::size_t n = 0;
    if (const key_entry *e = seqs.longest_prefix(bytes, n)) return from(entry_keystroke(*e, mod_none), n);

    const auto c = static_cast<unsigned char>(bytes[0]);
    if (c < 0x80) return key(ascii_keystroke(c), 1);

    const utf8_char u = decode_utf8(bytes);
    switch (u.state) {
    case utf8_state::malformed: return skip(1);
    case utf8_state::incomplete: return final ? skip(u.length) : incomplete();
    case utf8_state::complete: break;
    }
    const int b = unicode_to_cp437(u.code);
    return b >= 0 ? key(keystroke{0, static_cast<std::uint8_t>(b)}, u.length) : skip(u.length);
}

}
