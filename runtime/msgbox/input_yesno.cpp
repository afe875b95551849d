// The YES/NO field of the designers' dialogs.
#include "wexlo.h"
#include "field.h"

#include <algorithm>
#include <cstdarg>
#include <vector>

namespace {

// "NO " is padded to three columns so that it covers a "YES" shown before.
void show(int row, int col, int attr, int value) { xdisp_w(row, col, attr, value ? "YES" : "NO "); }

}

extern "C" int input_yesno(int row, int col, int attr, int help, int value, ...)
{
    // The extra arguments are key codes that end the field; the list must close with a 0, which
    // stops the va_arg loop.
    std::vector<int> enders;
    va_list ap;
    va_start(ap, value);
    for (int k = va_arg(ap, int); k != 0; k = va_arg(ap, int)) enders.push_back(k);
    va_end(ap);

    // Reduced to 0 or 1, so the toggle below and the result stay within those two values.
    value = value != 0 ? 1 : 0;
    const int was = cursor(1);
    int key = 0;
    for (;;) {
        show(row, col, attr, value);
        cursor_w(row, col);
        key = inchar();
        if (key == ' ') {
            value = !value;
        } else if (key == 'Y' || key == 'y') {
            value = 1;
            break;
        } else if (key == 'N' || key == 'n') {
            value = 0;
            break;
        } else if (key == K_CR) {
            break;
        } else if (key == K_F1) {
            // F1 is tested before the caller's keys, so listing it among them does not end the
            // field.
            help_msg(help);
        } else if (std::find(enders.begin(), enders.end(), key) != enders.end()) {
            break;
        }
    }
    ichar = key;
    cursor(was);
    show(row, col, attr, value);
    return value;
}
