// xterm mouse reports as mouse events.
#include "tests/runtime/platform/key_decoder/decode_helpers.h"

using namespace key_decoder_test;
using platform::decode_input;
using platform::mouse_report;

namespace {

// Const and shared by the tests here, so none can change the table that another decodes with.
const platform::key_sequences defaults = platform::default_key_sequences();

struct mouse_case {
    const char *what;
    std::string seq;
    mouse_report want;
};

// Takes the row before the column, the reverse of the order in a report: "10;5" on the wire is
// written here as 5, 10.
mouse_report m(int button, bool release, bool motion, bool wheel, int row, int col, unsigned mods = 0)
{
    mouse_report r;
    r.button = button;
    r.release = release;
    r.motion = motion;
    r.wheel = wheel;
    r.row = row;
    r.col = col;
    r.mods = mods;
    return r;
}

// Puts every field into one string, so a single comparison covers them all and a failure shows
// both reports in full.
std::string text(const mouse_report &r)
{
    return "button " + std::to_string(r.button) + (r.release ? " release" : "") + (r.motion ? " motion" : "") +
           (r.wheel ? " wheel" : "") + " row " + std::to_string(r.row) + " col " + std::to_string(r.col) +
           " mods " + std::to_string(r.mods);
}

// Decodes with final false, so a complete report has to be recognised without waiting for more
// input. A wrong kind ends the whole list, since the mouse fields checked after it would mean
// nothing.
void expect_reports(const std::vector<mouse_case> &cases)
{
    for (const auto &c : cases) {
        const decoded d = decode_input(c.seq, defaults, false);
        ASSERT_EQ(d.kind, decoded_kind::mouse) << c.what;
        EXPECT_EQ(d.length, c.seq.size()) << c.what;
        EXPECT_EQ(text(d.mouse), text(c.want)) << c.what;
    }
}

}

TEST(SgrMouse, PressDragReleaseAndButtons)
{
    // The first number is a sum: the low two bits name the button, 4 is Shift, 8 Alt, 16 Ctrl, 32
    // motion and 64 the wheel. So 12 is Shift and Alt with the left button, and 35 is motion with
    // no button held. The final letter tells press (M) from release (m).
    expect_reports({
        {"left press", "\x1b[<0;10;5M", m(0, false, false, false, 5, 10)},
        {"left release", "\x1b[<0;10;5m", m(0, true, false, false, 5, 10)},
        {"middle press", "\x1b[<1;3;4M", m(1, false, false, false, 4, 3)},
        {"right press", "\x1b[<2;80;25M", m(2, false, false, false, 25, 80)},
        {"right release", "\x1b[<2;80;25m", m(2, true, false, false, 25, 80)},
        {"drag with left held", "\x1b[<32;11;5M", m(0, false, true, false, 5, 11)},
        {"plain motion", "\x1b[<35;12;6M", m(3, false, true, false, 6, 12)},
        {"wheel up", "\x1b[<64;1;1M", m(0, false, false, true, 1, 1)},
        {"wheel down", "\x1b[<65;7;2M", m(1, false, false, true, 2, 7)},
        {"ctrl-click", "\x1b[<16;2;3M", m(0, false, false, false, 3, 2, platform::mod_ctrl)},
        {"shift-alt-click", "\x1b[<12;2;3M", m(0, false, false, false, 3, 2, platform::mod_shift | platform::mod_alt)},
        {"beyond 223 columns", "\x1b[<0;300;200M", m(0, false, false, false, 200, 300)},
    });
}

TEST(SgrMouse, PressAndReleaseInOneReadAreTwoEvents)
{
    // The first report takes nine bytes, and the second must start exactly there; the q after both
    // is still typed.
    EXPECT_EQ(events("\x1b[<0;3;4M\x1b[<0;3;4mq", defaults), "mouse mouse (10,71)");
}

// A single "skip" proves that the report went as one event; leftover digits or letters would show
// up as extra pairs.
TEST(SgrMouse, ReportsThePcMouseCannotHaveAreSkippedWhole)
{
    EXPECT_EQ(events("\x1b[<128;1;1M", defaults), "skip");        // button 8
    EXPECT_EQ(events("\x1b[<0;10M", defaults), "skip");           // a field missing
    EXPECT_EQ(events("\x1b[<0;10;5;7M", defaults), "skip");       // one too many
    EXPECT_EQ(events("\x1b[<0;10;5X", defaults), "skip");         // neither M nor m
    EXPECT_EQ(events("\x1b[<0:1;10;5M", defaults), "skip");
    EXPECT_EQ(events("\x1b[<99999999999999999999;1;1M", defaults), "skip");
    const decoded zero = decode_input("\x1b[<0;0;0M", defaults, true);   // never a cell 0
    ASSERT_EQ(zero.kind, decoded_kind::mouse);
    EXPECT_EQ(zero.mouse.row, 1);
    EXPECT_EQ(zero.mouse.col, 1);
}

TEST(X10Mouse, LegacyReportsAreParsed)
{
    // Each of the three bytes carries its value plus 32: '*' is 42 for column 10, '%' is 37 for
    // row 5. '#' gives 3, a release that does not say which button. '@' gives 32, motion with the
    // left button, and 0xA0 gives column 128.
    expect_reports({
        {"left press", "\x1b[M *%", m(0, false, false, false, 5, 10)},
        {"release (button unknown)", "\x1b[M#*%", m(3, true, false, false, 5, 10)},
        {"right press", "\x1b[M\"!!", m(2, false, false, false, 1, 1)},
        {"drag", "\x1b[M@+%", m(0, false, true, false, 5, 11)},
        {"wheel", "\x1b[M`!!", m(0, false, false, true, 1, 1)},
        {"column past 95", "\x1b[M \xa0!", m(0, false, false, false, 1, 128)},
    });
    // The button byte is below 32. All six bytes of the report still go together, so the two '!'
    // are not typed and only the x remains.
    EXPECT_EQ(events("\x1b[M\x01!!x", defaults), "skip (2D,78)");   // no valid button byte
}
