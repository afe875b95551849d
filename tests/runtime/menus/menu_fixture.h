// Menus on the headless screen: tables that own their labels, commands that
// log what they did, a help recorder, and each case starting with the engine's
// state as a program finds it.
#pragma once
#include "tests/support/screen_fixture.h"
#include "runtime/menus/menu_engine.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace menu_test {

constexpr std::uint8_t normal = 0x17, revvid = 0x30, bold = 0x1F;

// Commands are plain functions: command<I> runs whatever the test put in slot I.
inline std::function<void()> command_slots[8];
template <int I> void command() { command_slots[I](); }

inline std::vector<int> help_shown;
inline void record_help(int number) { help_shown.push_back(number); }

// A menu table closed by its terminator (attributes NORMAL and REVVID).
class menu_table {
public:
    struct entry {
        int row, col;
        std::string label;
        menu_item *submenu = nullptr;
        void (*action)() = nullptr;
        int help = 0;
    };
    menu_table(std::initializer_list<entry> entries)
    {
        for (const auto &e : entries) labels_.push_back(e.label);
        int i = 0;
        for (const auto &e : entries)
            items_.push_back({static_cast<short>(e.row), static_cast<short>(e.col), labels_[i++].data(), e.submenu,
                              e.action, static_cast<short>(e.help)});
        items_.push_back({NORMAL, REVVID, nullptr, nullptr, nullptr, 0});
    }
    menu_table(const menu_table &) = delete;
    menu_table &operator=(const menu_table &) = delete;
    menu_item *items() { return items_.data(); }
    menu_item &operator[](int i) { return items_[i]; }
    menu_item &terminator() { return items_.back(); }
    int remembered() { return wexlo::menus::remembered(items_.data(), static_cast<int>(items_.size()) - 1); }

private:
    std::vector<std::string> labels_;
    std::vector<menu_item> items_;
};

// The remembered selection as a table's terminator holds it.
inline menu_item *selection(int index)
{
    return reinterpret_cast<menu_item *>(static_cast<std::uintptr_t>(static_cast<std::uint16_t>(index)));
}

class MenuTest : public testing_support::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        disp_choices(nullptr, nullptr);
        wexlo::choice_state().hot_attr = BOLD;
        menu_steps = 0;
        menu_bar_w = 0;
        menu_reselect = 0;
        menu_title = nullptr;
        menu_popup = 0;
        menu_depth = 0;
        for (int &h : menu_w) h = 0;
        for (auto &c : command_slots) c = [] {};
        help_shown.clear();
        wexlo::menus::menu_help = record_help;
    }
    void TearDown() override
    {
        wexlo::menus::menu_help = help_msg;
        ScreenTest::TearDown();
    }
};

// Runs f, which waits for keys until the script is used up; the screen then
// shows what the menus drew while they waited.
template <typename F> void until_script_ends(F f)
{
    EXPECT_THROW(f(), testing_support::script_used_up);
}

// How many of the pull-down window slots hold a live window (the current
// window stays as it is).
inline int open_pull_downs()
{
    int n = 0;
    for (int &h : menu_w) {
        int row, col, nrows, ncols;
        if (hpos_w(&row, &col, &nrows, &ncols, &h)) ++n;
    }
    return n;
}

}
