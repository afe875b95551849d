// Boxes and choice bars on the headless screen: each case starts with no table
// remembered by the choice display and ichar cleared.
#pragma once
#include "tests/support/screen_fixture.h"
#include "field.h"
#include "runtime/platform/bios_video.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace msgbox_test {

class BoxTest : public testing_support::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        disp_choices(nullptr, nullptr);
        ichar = 0;
    }
};

// Runs f, which waits for keys until the script is used up; the screen then
// shows what it drew while it waited.
template <typename F> void until_script_ends(F f)
{
    EXPECT_THROW(f(), testing_support::script_used_up);
}

// A table of choices that owns its labels, closed by the item of attributes.
class choice_table {
public:
    struct choice {
        int row, col;
        std::string label;
    };
    choice_table(std::initializer_list<choice> choices, int plain = NORMAL, int high = REVVID)
    {
        for (const auto &c : choices) labels_.push_back(c.label);
        int i = 0;
        for (const auto &c : choices) items_.push_back({c.row, c.col, labels_[i++].data()});
        items_.push_back({plain, high, nullptr});
    }
    choice_table(const choice_table &) = delete;
    choice_table &operator=(const choice_table &) = delete;
    const choice_item *items() const { return items_.data(); }

private:
    std::vector<std::string> labels_;
    std::vector<choice_item> items_;
};

}
