// The box type choice, each type shown with a sample of its top edge.
#include "painter/boxes/box_choices.h"
#include "painter/picker/attr_choice.h"
#include "painter/status/status_line.h"
#include "painter/text/text_state.h"
#include "wexlo.h"

#include <array>

std::int16_t auto_fill = 0;
std::int16_t box_attr_item = 0;

namespace {

constexpr int types_help = 142;
constexpr int attrs_help = 151;

// The tees at both ends tie the rule into the window frame's sides, which is why width must be the
// window's full width.
void title_line(int row, int width)
{
    poke_w(row, 1, 5 | GRAPHIC, LEFTT);
    rephoriz_w(row, 2, 5 | GRAPHIC, width - 2, HORIZ);
    poke_w(row, width, 5 | GRAPHIC, RIGHTT);
}

}

void box_types()
{
    static constexpr std::array<const char *, 7> names = {"box type 1", "box type 2", "box type 3", "box type 4",
                                                          "box type 5", "box type 6", "box type 7"};
    std::array<choice_item, 8> items{};
    // Item i sits on row i + 4, the row where the sample of style i is drawn below, so the index
    // chosen is the style number itself.
    for (std::size_t i = 0; i < names.size(); ++i) items[i] = {static_cast<int>(i) + 4, 3, const_cast<char *>(names[i])};
    // choice_bar gets no count: the entry without a text closes the list, and holds two attributes
    // where the others hold a row and a column.
    items[7] = {NORMAL, REVVID, nullptr};

    int w = 0;
    ncreate_w(6, 22, nboxset + 4, 19, &w);
    frame_w(0, 5);
    cdisp_w(2, 1, 2, 19, "%s", "Box Types");
    title_line(3, 19);
    for (int s = 0; s < 7; ++s) {
        const int a = 1 | GRAPHIC;
        // A code is style x 11 plus the element, so style 2 draws its corner as 22 + ULEFT.
        poke_w(s + 4, 14, a, s * 11 + ULEFT);
        poke_w(s + 4, 15, a, s * 11 + HORIZ);
        poke_w(s + 4, 16, a, s * 11 + HORIZ);
        poke_w(s + 4, 17, a, s * 11 + URIGHT);
    }
    // A boxset outside 0 to 6 starts the bar on the first type.
    const int i = choice_bar(items.data(), boxset >= 0 && boxset < 7 ? boxset : 0, types_help);
    drop_w(&w);
    // A negative result means no choice, and boxset keeps its value.
    if (i >= 0) boxset = i;
    sel_view_w();
    show_box(1);
}

void box_attrs()
{
    std::array<choice_item, 3> items = {{{3, 3, const_cast<char *>("select Attribute")},
                                         {4, 3, const_cast<char *>("Toggle Auto Fill")},
                                         {NORMAL, REVVID, nullptr}}};
    int w = 0;
    ncreate_w(5, 10, 6, 28, &w);
    frame_w(0, 5);
    cdisp_w(2, 1, 2, 28, "%s", "Box Attributes");
    const int i = choice_bar(items.data(), box_attr_item, attrs_help);
    drop_w(&w);
    sel_view_w();
    if (i < 0) return;
    // Stored only after a real choice, so leaving the window without one keeps the item the bar
    // starts on next time.
    box_attr_item = static_cast<std::int16_t>(i);
    if (i == 0)
        pick_attr();
    else
        auto_fill = static_cast<std::int16_t>(!auto_fill);
}
