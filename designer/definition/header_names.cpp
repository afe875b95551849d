// The header dialog's name fields (help file, password file, designed by,
// next program) and its screen type choice.
#include "designer/definition/file_commands.h"
#include "designer/definition/header_fields.h"
#include "designer/dialogs/framed_window.h"
#include "designer/startup/designer_state.h"
#include "model/records/text_field.h"
#include "field.h"
#include "wexlo.h"

#include <array>
#include <cctype>
#include <string>

namespace designer {

namespace {

constexpr int name_len = 8;

struct name_field {
    int row;
    int len;
    char *picture;
    int help;
    bool file_name;   // checked as a file name, then lower-cased
    int extra_key;    // a further key that ends the field, 0 for none
};

std::string trimmed_right(const char *s)
{
    std::string t(s);
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return t;
}

std::string lower_trimmed_left(std::string s)
{
    s.erase(0, s.find_first_not_of(' ') == std::string::npos ? s.size() : s.find_first_not_of(' '));
    for (char &c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The field runs over a copy of the value; an accepted entry goes back into
// the header. `on_key` handles the extra key and says whether the field runs
// again.
template <std::size_t N>
int edit_name(const name_field &nf, std::array<char, N> &value, bool (*on_key)(std::array<char, 16> &) = nullptr)
{
    std::array<char, 16> buf{};
    std::copy_n(value.begin(), std::min<std::size_t>(static_cast<std::size_t>(nf.len), N - 1), buf.begin());
    FIELD f = {static_cast<short>(nf.row), hdr_value_col, 0, buf.data(), nf.picture, static_cast<short>(nf.help),
               static_cast<short>(nf.len), 0, REVVID, REVVID, 0, nullptr, text_input, nullptr, nullptr};
    for (;;) {
        const int key = input_wx(&f, K_UP, K_DOWN, K_TAB, nf.extra_key, 0);
        if (key == K_ESC) return key;
        if (nf.extra_key != 0 && key == nf.extra_key && on_key != nullptr && on_key(buf)) continue;
        std::string name = trimmed_right(buf.data());
        if (nf.file_name && !name.empty()) {
            if (!file_name_ok(name.c_str())) continue;
            name = lower_trimmed_left(name);
        }
        set_text(value, name);
        bdisp_w(nf.row, hdr_value_col, REVVID, nf.len, "%s", name.c_str());
        return key;
    }
}

char name_picture[] = "Cccccccc";
char designer_picture[] = "xxxxxxxxxx";

// F2 in the next program's field: a definition of any kind, taken into the
// field, which then runs again so that the name can be seen and confirmed.
bool choose_program(std::array<char, 16> &buf)
{
    std::array<char, 16> chosen{};
    if (pick_design(7, 35, "Programs", 121, 121, chosen.data()) && chosen[0] != '\0') buf = chosen;
    return true;
}

}

int hdr_help_file() { return edit_name({5, name_len, name_picture, 117, true, 0}, def_hdr.help_file); }
int edit_password(int row) { return edit_name({row, name_len, name_picture, 133, true, 0}, def_hdr.password_file); }
int edit_designed_by(int row) { return edit_name({row, 10, designer_picture, 118, false, 0}, def_hdr.designed_by); }
int hdr_password() { return edit_password(6); }
int hdr_designed_by() { return edit_designed_by(7); }

int hdr_next_prog() { return edit_next_prog(19); }
int hdr_screen_type() { return edit_screen_type(18, 18); }

int edit_next_prog(int row)
{
    keys_w(K_F1, help_prompt, K_F2, "Choices", K_DOWN, "Next", K_UP, "Prev", K_ESC, exit_prompt, 0);
    const int key = edit_name({row, name_len, name_picture, 121, true, K_F2}, def_hdr.next_prog, choose_program);
    hdr_keys();
    return key;
}

int edit_screen_type(int row, int box_row)
{
    static char menu_bar[] = "Menu Bar  ";
    static char fn_keys[] = "Fn Keys   ";
    static char both[] = "Both      ";
    const choice_item items[] = {{2, 2, menu_bar}, {3, 2, fn_keys}, {4, 2, both}, {NORMAL, REVVID, nullptr}};
    int chosen = -1;
    {
        const framed_window w(box_row, 32, 5, 12);
        chosen = choice_bar(items, def_hdr.screen_type < 3 ? def_hdr.screen_type : 0, 135);
    }
    if (chosen < 0) return ichar == K_TAB ? K_TAB : K_ESC;
    def_hdr.screen_type = static_cast<std::uint8_t>(chosen);
    bdisp_w(row, hdr_value_col, REVVID, 10, "%s", screen_type_name(chosen));
    return K_CR;
}

}
