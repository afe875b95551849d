// A dialog driven through steps of keys, with the screen as the user saw it
// each time a step's keys were used up and the dialog waited for more. The
// dialog runs to its own end; only a dialog still waiting after the last step
// is stopped, by script_used_up.
#pragma once
#include "runtime/platform/bios_video.h"
#include "runtime/platform/headless.h"
#include "runtime/platform/screen_dump.h"
#include "tests/support/screen_fixture.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace testing_support {

struct seen_screen {
    platform::video_hardware hw;
    std::string row(int r) const { return platform::screen_row_text(hw, r - 1); }   // from 1
    std::string text(int r, int c, int n) const
    {
        std::string out;
        for (int k = 0; k < n; ++k) out += cell(r, c + k);
        return out;
    }
    std::uint8_t attr(int r, int c) const { return platform::screen_attr(hw, r - 1, c - 1); }
    // Whether any row reads the text (message boxes are found wherever they open).
    bool shows(const std::string &s) const
    {
        for (int r = 1; r <= platform::screen_rows; ++r)
            if (row(r).find(s) != std::string::npos) return true;
        return false;
    }

private:
    std::string cell(int r, int c) const
    {
        const std::string full = row(r);
        int at = 1;
        for (std::size_t i = 0; i < full.size();) {
            const auto b = static_cast<unsigned char>(full[i]);
            const std::size_t len = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
            if (at == c) return full.substr(i, len);
            i += len;
            ++at;
        }
        return "";
    }
};

class screens_at_waits {
public:
    explicit screens_at_waits(std::vector<std::string> steps) : steps_(steps.begin(), steps.end())
    {
        platform::on_script_used_up([this] {
            screens.push_back({platform::video()});
            if (steps_.empty()) throw script_used_up{};
            type(steps_.front());
            steps_.pop_front();
        });
        if (!steps_.empty()) {
            type(steps_.front());
            steps_.pop_front();
        }
    }
    ~screens_at_waits()
    {
        platform::on_script_used_up([] { throw script_used_up{}; });
    }
    screens_at_waits(const screens_at_waits &) = delete;
    screens_at_waits &operator=(const screens_at_waits &) = delete;

    // Steps not reached: the dialog ended before the user meant it to.
    std::size_t steps_left() const { return steps_.size() + platform::headless_events_left(); }

    std::vector<seen_screen> screens;

private:
    std::deque<std::string> steps_;
};

}
