/*
 * Runs a one-row input field on a private buffer and copies the outcome back into text once input
 * ends, whichever key ended it.
 */
#include "runtime/families/target_field.h"
#include "field.h"

#include <algorithm>
#include <vector>

namespace families {

int edit_target(int row, int col, int width, int attr, int help, std::string &text)
{
    width = std::clamp(width, 1, 64);
    // The extra byte keeps a full field terminated; a longer starting text is cut to width.
    std::vector<char> value(static_cast<std::size_t>(width) + 1, '\0');
    std::copy_n(text.begin(), std::min<std::size_t>(text.size(), static_cast<std::size_t>(width)), value.begin());
    std::string picture(static_cast<std::size_t>(width), 'X');
    // Stays open when full, so the name is taken with Enter.
    FIELD f = {static_cast<short>(row), static_cast<short>(col), 1, value.data(), picture.data(),
               static_cast<short>(help), static_cast<short>(width), 0, static_cast<short>(attr),
               static_cast<short>(attr), CONFIRM_NEEDED, nullptr, text_input, nullptr, nullptr};
    const int key = input_wx(&f, 0);
    text = value.data();
    return key;
}

}
