// BIOS keystrokes to key codes, the translation table and the key names.
#include "wexlo.h"

extern "C" {

// Index i holds the scan code of key code 257 + i; 0 where no keystroke gives it.
const unsigned char scan_keys[101] = {
    0x1C, 0x0F, 0x01, 0x0E, 0x00,                                      // Enter Tab Esc Bs Btab
    0x4B, 0x4D, 0x48, 0x50, 0x52, 0x53, 0x47, 0x4F, 0x49, 0x51,        // Left .. PgDn
    0x3B, 0x3C, 0x3D, 0x3E, 0x3F, 0x40, 0x41, 0x42, 0x43, 0x44,        // F1 .. F10
    0x85, 0x86, 0, 0, 0, 0, 0, 0, 0, 0,                                // F11 F12 F13 .. F20
    0x68, 0x69, 0x6A, 0x6B, 0x6C, 0x6D, 0x6E, 0x6F, 0x70, 0x71,        // AltF1 .. AltF10
    0x5E, 0x5F, 0x60, 0x61, 0x62, 0x63, 0x64, 0x65, 0x66, 0x67,        // ^F1 .. ^F10
    0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,   // AltA .. AltM
    0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C,   // AltN .. AltZ
    0x78, 0x79, 0x7A, 0x7B, 0x7C, 0x7D, 0x7E, 0x7F, 0x80, 0x81, 0x82, 0x83,         // Alt1 .. Alt=
    0x73, 0x74, 0x72, 0x75, 0x77, 0x76, 0x84,                          // ^Left ^Right ^PrtSc ^End ^Home ^PgDn ^PgUp
    0x00,                                                              // ^A (from the control character)
};

// Display names of the codes 256 .. 386.
const char *const key_names[131] = {
    "", "Enter", "Tab", "Esc", "Bs", "Btab", "Left", "Right", "Up", "Down",
    "Ins", "Del", "Home", "End", "PgUp", "PgDn",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10",
    "F11", "F12", "F13", "F14", "F15", "F16", "F17", "F18", "F19", "F20",
    "AltF1", "AltF2", "AltF3", "AltF4", "AltF5", "AltF6", "AltF7", "AltF8", "AltF9", "AltF10",
    "^F1", "^F2", "^F3", "^F4", "^F5", "^F6", "^F7", "^F8", "^F9", "^F10",
    "AltA", "AltB", "AltC", "AltD", "AltE", "AltF", "AltG", "AltH", "AltI", "AltJ", "AltK", "AltL", "AltM",
    "AltN", "AltO", "AltP", "AltQ", "AltR", "AltS", "AltT", "AltU", "AltV", "AltW", "AltX", "AltY", "AltZ",
    "Alt1", "Alt2", "Alt3", "Alt4", "Alt5", "Alt6", "Alt7", "Alt8", "Alt9", "Alt0", "Alt-", "Alt=",
    "^Left", "^Right", "^PrtSc", "^End", "^Home", "^PgDn", "^PgUp",
    "^A", "^B", "^C", "^D", "^E", "^F", "^G", "^H", "^I", "^J", "^K", "^L", "^M",
    "^N", "^O", "^P", "^Q", "^R", "^S", "^T", "^U", "^V", "^W", "^X", "^Y", "^Z",
    "M_Press", "M_Esc", "M_Release", "M_Menu",
};


short ttykeys[256];

int tty_key(int code)
{
    const int i = code - 256;
    return i >= 0 && i < 256 ? ttykeys[i] : code;
}

int map_key(int scan, int ch)
{
    if (scan != 0 && ch == 0) {
        for (int i = 0; i < 101; ++i)
            if (scan_keys[i] == scan) return ttykeys[i + 1];
    }
    switch (ch) {
    case 8: return tty_key(K_BS);
    case 9: return tty_key(K_TAB);
    case 10:
    case 13: return tty_key(K_CR);
    case 27: return tty_key(K_ESC);
    default: break;
    }
    if (ch >= 1 && ch <= 26) return tty_key(356 + ch);
    return static_cast<signed char>(ch);
}

const char *key_name(int code)
{
    if (code == 32) return "Space";
    int k = code - 256;
    for (int i = 1; i < 256; ++i) {
        if (ttykeys[i] == 256 + k) {
            k = i;
            break;
        }
    }
    return k > 0 && k < 130 ? key_names[k] : "";
}

}
