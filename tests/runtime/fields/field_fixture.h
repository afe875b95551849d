// A field on the headless screen: its picture and value buffer owned by the
// test, shown at row 5, column 10 of the base window, attribute REVVID while
// edited and BOLD afterwards. Each case starts in overwrite mode with ichar 0.
#pragma once
#include "tests/support/screen_fixture.h"
#include "field.h"
#include "runtime/fields/field_state.h"

#include <array>
#include <cstring>
#include <string>
#include <string_view>

namespace fields_test {

constexpr int field_row = 5, field_col = 10;
constexpr std::uint8_t shown_revvid = 0x30, shown_bold = 0x1F, shown_normal = 0x17;

class test_field {
public:
    test_field(std::string picture, int type, int len, std::string_view value = "", int flags = 0)
        : picture_(std::move(picture))
    {
        buffer_.fill('\0');
        std::memcpy(buffer_.data(), value.data(), value.size());
        f = {field_row, field_col, 1, buffer_.data(), picture_.data(), 7, static_cast<short>(len),
             static_cast<short>(type), REVVID, BOLD, static_cast<short>(flags),
             nullptr, text_input, nullptr, nullptr};
    }
    test_field(const test_field &) = delete;
    test_field &operator=(const test_field &) = delete;

    std::string value() const { return buffer_.data(); }
    // The buffer's bytes from the start, NULs included.
    std::string bytes(std::size_t n) const { return std::string(buffer_.data(), n); }
    char *buffer() { return buffer_.data(); }

    FIELD f{};

private:
    std::string picture_;
    std::array<char, 300> buffer_{};
};

class FieldTest : public testing_support::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        fields::engine() = {};
        ichar = 0;
    }
};

// The field's row on the screen from its first column.
inline std::string shown(int width) { return testing_support::screen_text(field_row, field_col, width); }

// Runs f, which waits for keys until the script is used up; the screen then
// shows what was drawn while it waited.
template <typename F> void until_script_ends(F f)
{
    EXPECT_THROW(f(), testing_support::script_used_up);
}

}
