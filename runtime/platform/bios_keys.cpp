/*
 * Turns typed bytes, named keys with modifiers and Alt combinations into scan and character pairs.
 * Bytes and Alt letters take their scan code from ascii_scan, which is filled at compile time.
 * Named keys are computed for F1 to F10 and looked up in named_rows otherwise. A key script's text
 * goes through pc_key_by_name first, and the pc_key found there is what named_keystroke takes. The
 * tables are constant and no call leaves state behind, so the order of calls does not matter.
 */
#include "runtime/platform/bios_keys.h"

#include <array>
#include <cctype>
#include <string>

namespace platform {

namespace {

// Scan code of each printable ASCII character on the US layout (0 = none).
constexpr std::array<std::uint8_t, 128> ascii_scan = [] {
    std::array<std::uint8_t, 128> t{};
    auto set = [&t](std::string_view chars, std::uint8_t scan) {
        for (char c : chars) t[static_cast<unsigned char>(c)] = scan;
    };
    const std::string_view digits = "1234567890", shifted = "!@#$%^&*()";
    // A digit and its shifted symbol share one key: '1' and '!' get 0x02, and '0' and ')' come
    // last at i = 9 with 0x0B.
    for (std::size_t i = 0; i < digits.size(); ++i) {
        set(digits.substr(i, 1), static_cast<std::uint8_t>(0x02 + i));
        set(shifted.substr(i, 1), static_cast<std::uint8_t>(0x02 + i));
    }
    set("-_", 0x0C); set("=+", 0x0D);
    const std::string_view row1 = "qwertyuiop", row2 = "asdfghjkl", row3 = "zxcvbnm";
    // Letters of one keyboard row have consecutive scan codes, and subtracting 32 gives the ASCII
    // capital: 'e' is at i = 2, so 'e' and 'E' both get 0x12.
    for (std::size_t i = 0; i < row1.size(); ++i) t[row1[i]] = t[row1[i] - 32] = static_cast<std::uint8_t>(0x10 + i);
    for (std::size_t i = 0; i < row2.size(); ++i) t[row2[i]] = t[row2[i] - 32] = static_cast<std::uint8_t>(0x1E + i);
    for (std::size_t i = 0; i < row3.size(); ++i) t[row3[i]] = t[row3[i] - 32] = static_cast<std::uint8_t>(0x2C + i);
    set("[{", 0x1A); set("]}", 0x1B); set(";:", 0x27); set("'\"", 0x28);
    set("`~", 0x29); set("\\|", 0x2B); set(",<", 0x33); set(".>", 0x34);
    set("/?", 0x35); set(" ", 0x39);
    return t;
}();

// Each modifier state has a scan and character pair of its own, so Ctrl-Enter reads as 0x1C with
// 0x0A.
struct named_row {
    pc_key key;
    std::uint8_t plain, plain_ch, shift, shift_ch, ctrl, ctrl_ch, alt, alt_ch;
};

// Function 00h pairs; a zero scan in a column means the PC has no such key.
// The space bar gives its character with every shift state, Alt included.
constexpr named_row named_rows[] = {
    {pc_key::enter,     0x1C, 0x0D, 0x1C, 0x0D, 0x1C, 0x0A, 0x1C, 0},
    {pc_key::esc,       0x01, 0x1B, 0x01, 0x1B, 0x01, 0x1B, 0x01, 0},
    {pc_key::tab,       0x0F, 0x09, 0x0F, 0x00, 0x94, 0x00, 0xA5, 0},
    {pc_key::backspace, 0x0E, 0x08, 0x0E, 0x08, 0x0E, 0x7F, 0x0E, 0},
    {pc_key::space,     0x39, 0x20, 0x39, 0x20, 0x39, 0x20, 0x39, 0x20},
    {pc_key::up,        0x48, 0, 0x48, 0, 0x8D, 0, 0x98, 0},
    {pc_key::down,      0x50, 0, 0x50, 0, 0x91, 0, 0xA0, 0},
    {pc_key::left,      0x4B, 0, 0x4B, 0, 0x73, 0, 0x9B, 0},
    {pc_key::right,     0x4D, 0, 0x4D, 0, 0x74, 0, 0x9D, 0},
    {pc_key::ins,       0x52, 0, 0x52, 0, 0x92, 0, 0xA2, 0},
    {pc_key::del,       0x53, 0, 0x53, 0, 0x93, 0, 0xA3, 0},
    {pc_key::home,      0x47, 0, 0x47, 0, 0x77, 0, 0x97, 0},
    {pc_key::end,       0x4F, 0, 0x4F, 0, 0x75, 0, 0x9F, 0},
    {pc_key::pgup,      0x49, 0, 0x49, 0, 0x84, 0, 0x99, 0},
    {pc_key::pgdn,      0x51, 0, 0x51, 0, 0x76, 0, 0xA1, 0},
    {pc_key::f11,       0x85, 0, 0x87, 0, 0x89, 0, 0x8B, 0},
    {pc_key::f12,       0x86, 0, 0x88, 0, 0x8A, 0, 0x8C, 0},
    {pc_key::prtsc,     0, 0, 0, 0, 0x72, 0, 0, 0},
};

struct key_name_row { std::string_view name; pc_key key; };
constexpr key_name_row key_names_table[] = {
    {"Enter", pc_key::enter}, {"Esc", pc_key::esc}, {"Tab", pc_key::tab},
    {"BS", pc_key::backspace}, {"Backspace", pc_key::backspace}, {"Space", pc_key::space},
    {"Up", pc_key::up}, {"Down", pc_key::down}, {"Left", pc_key::left}, {"Right", pc_key::right},
    {"Ins", pc_key::ins}, {"Del", pc_key::del}, {"Home", pc_key::home}, {"End", pc_key::end},
    {"PgUp", pc_key::pgup}, {"PgDn", pc_key::pgdn}, {"PrtSc", pc_key::prtsc},
    {"F1", pc_key::f1}, {"F2", pc_key::f2}, {"F3", pc_key::f3}, {"F4", pc_key::f4},
    {"F5", pc_key::f5}, {"F6", pc_key::f6}, {"F7", pc_key::f7}, {"F8", pc_key::f8},
    {"F9", pc_key::f9}, {"F10", pc_key::f10}, {"F11", pc_key::f11}, {"F12", pc_key::f12},
};

bool ieq(std::string_view a, std::string_view b)
{
    // Equal lengths are required first, so the loop can index b with a's positions.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}

keystroke ascii_keystroke(unsigned char c)
{
    // These bytes come before the letter rule below because some lie in its range: 0x09 would
    // otherwise become Ctrl-I with scan 0x17 instead of Tab with 0x0F.
    switch (c) {
    case 0x08: return {0x23, 0x08};      // Ctrl-H
    case 0x09: return {0x0F, 0x09};
    case 0x0A: return {0x24, 0x0A};      // Ctrl-J
    case 0x0D: return {0x1C, 0x0D};
    case 0x1B: return {0x01, 0x1B};
    case 0x1C: return {0x2B, 0x1C};
    case 0x1D: return {0x1B, 0x1D};
    case 0x1E: return {0x07, 0x1E};
    case 0x1F: return {0x0C, 0x1F};
    case 0x7F: return {0x0E, 0x08};      // the terminal's Backspace
    case 0x00: return {0x03, 0x00};      // Ctrl-@
    default: break;
    }
    // Control bytes 1 to 26 are Ctrl with a letter: byte 3 maps to 'c', which gives scan 0x2E and
    // keeps character 3.
    if (c >= 1 && c <= 26) return {ascii_scan['a' + c - 1], c};
    if (c < 128) return {ascii_scan[c], c};
    // Bytes from 0x80 on lie beyond the 128-entry table, so they carry no scan code, just the
    // character.
    return {0, c};
}

std::optional<keystroke> named_keystroke(pc_key key, unsigned mods)
{
    // This needs f1 to f10 to stay consecutive in pc_key. F11 and F12 do not continue these code
    // runs and are found in named_rows.
    if (key >= pc_key::f1 && key <= pc_key::f10) {
        const auto n = static_cast<std::uint8_t>(static_cast<int>(key) - static_cast<int>(pc_key::f1));
        // One modifier decides: Alt wins over Ctrl, and Ctrl over Shift. F3 has n = 2, so it gives
        // 0x6A with Alt and 0x3D alone.
        if (mods & mod_alt) return keystroke{static_cast<std::uint8_t>(0x68 + n), 0};
        if (mods & mod_ctrl) return keystroke{static_cast<std::uint8_t>(0x5E + n), 0};
        if (mods & mod_shift) return keystroke{static_cast<std::uint8_t>(0x54 + n), 0};
        return keystroke{static_cast<std::uint8_t>(0x3B + n), 0};
    }
    for (const auto &r : named_rows) {
        if (r.key != key) continue;
        keystroke k;
        if (mods & mod_alt) k = {r.alt, r.alt_ch};
        else if (mods & mod_ctrl) k = {r.ctrl, r.ctrl_ch};
        else if (mods & mod_shift) k = {r.shift, r.shift_ch};
        else k = {r.plain, r.plain_ch};
        // The scan code is what tells a missing key, since a zero character is normal for extended
        // keys. PrtSc thus exists with Ctrl alone.
        if (k.scan == 0) return std::nullopt;
        return k;
    }
    return std::nullopt;
}

std::optional<keystroke> alt_keystroke(unsigned char c)
{
    if (std::isalpha(c)) return keystroke{ascii_scan[static_cast<unsigned char>(std::tolower(c))], 0};
    // Alt with a digit has codes of its own, not the digit key's scan code: '1' gives 0x78, '9'
    // gives 0x80, and '0' follows with 0x81.
    if (c >= '1' && c <= '9') return keystroke{static_cast<std::uint8_t>(0x78 + (c - '1')), 0};
    if (c == '0') return keystroke{0x81, 0};
    if (c == '-') return keystroke{0x82, 0};
    if (c == '=') return keystroke{0x83, 0};
    return std::nullopt;
}

std::optional<pc_key> pc_key_by_name(std::string_view name)
{
    for (const auto &r : key_names_table)
        if (ieq(r.name, name)) return r.key;
    return std::nullopt;
}

}
