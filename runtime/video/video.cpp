// The text-mode display: colour maps, the row writer, the cursor and the screen
// reset.
#include "wexlo.h"
#include "runtime/video/video_state.h"
#include "runtime/window/window_state.h"
#include "runtime/platform/backend.h"
#include "runtime/platform/bios_video.h"
#include "runtime/platform/mouse_driver.h"

#include <cstring>

namespace wexlo {

const unsigned char dcolour[16] = {0x00, 0x17, 0x30, 0x47, 0x17, 0x1F, 0x30, 0x4F,
                                   0x1F, 0x19, 0x1F, 0x2F, 0x3F, 0x4F, 0x5F, 0x6F};
const unsigned char dmono[16] = {0x00, 0x07, 0x70, 0x01, 0x87, 0x0F, 0xF0, 0x09,
                                 0x8F, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07};
unsigned char alt_colour[16];
int saved_cursor_mode = -999;

namespace {
std::uint16_t startup_shape = 0;
std::uint16_t on_shape = 0x010D;
constexpr std::uint16_t off_shape = 0x2000;
// -999 equals no mode passed here, so after a reset the next cursor call reaches the BIOS instead
// of returning early.
int cursor_mode = -999;
int clear_corner = 0;
}

std::uint8_t box_glyph(std::uint8_t code)
{
    // A code outside the seven styles is drawn as '?': no table is read out of range.
    if (code < 1 || code > 77) return '?';
    return box_chars[code - 1];
}

}

using namespace wexlo;

extern "C" {

unsigned char colour[16];
char xmonitor;
int w_nrows = 24;
int w_ncols = 80;

int init_video(void)
{
    platform::start();
    int mode, columns, page;
    platform::bios_get_video_mode(mode, columns, page);
    on_shape = mode == 7 ? 0x0B0C : 0x010D;
    xmonitor = mode == 3 ? 1 : 0;
    std::memcpy(colour, mode == 3 ? dcolour : dmono, 16);
    std::memcpy(alt_colour, mode == 3 ? dmono : dcolour, 16);
    // Read before cursor(0) below changes the shape: this is the one cursor(-1) puts back at the
    // end.
    startup_shape = platform::bios_get_cursor_shape();
    platform::video().startup_shape = startup_shape;
    cursor_mode = -999;
    cursor(0);
    fill_blank_line();
    w_nrows = static_cast<signed char>(platform::bios_rows_byte());
    if (w_nrows < 24) w_nrows = 24;
    w_ncols = static_cast<signed char>(platform::bios_columns_word() & 0xFF);
    if (w_ncols < 80) w_ncols = 80;
    // Row in the high byte, column in the low one: 24 rows and 80 columns give 6224, which
    // clear_screen splits into 24 and 80 again.
    clear_corner = w_nrows * 256 + w_ncols;
    for (int i = 1; i < 256; ++i) ttykeys[i] = static_cast<short>(i + 256);
    return 1;
}

// cells and old hold (character, attribute) pairs, and a cell is written when either differs. The
// comparison is made before the colour map is applied, so swap_colour alone changes nothing here;
// the row must come with a different old image, as refresh_w supplies after redraw_all.
void vid_putrow(int row, int col, int count, const unsigned char *cells, const unsigned char *old)
{
    platform::mouse_driver_show(false);
    for (int i = 0; i < count; ++i) {
        const unsigned char ch = cells[2 * i], attr = cells[2 * i + 1];
        if (ch == old[2 * i] && attr == old[2 * i + 1]) continue;
        const std::uint8_t glyph = (attr & GRAPHIC) ? box_glyph(ch) : ch;
        // Colour goes in the high byte, glyph in the low one: attribute 1 with colour map entry
        // 0x17 and 'A' (0x41) stores 0x1741.
        platform::vram_store(row, col + i, static_cast<std::uint16_t>(colour[attr & 15] << 8 | glyph));
    }
    platform::mouse_driver_show(true);
}

// Returns the mode that was in force, so that a caller can restore it later.
int cursor(int mode)
{
    if (mode == cursor_mode) return mode;
    const std::uint16_t shape = mode == -1 ? startup_shape : mode == 1 ? on_shape : off_shape;
    platform::bios_set_cursor_shape(shape);
    const int previous = cursor_mode;
    cursor_mode = mode;
    return previous;
}

void clear_screen(void)
{
    platform::bios_clear_window(0x07, 0, 0, clear_corner >> 8, clear_corner & 0xFF);
}

void set_cursor_pos(int row, int col)
{
    platform::bios_set_cursor_pos(row, col);
}

void reset_screen(void)
{
    refresh_w();
    clear_screen();
    // The mode in force is kept for redraw_all, which hands it back to cursor.
    saved_cursor_mode = cursor(-1);
    set_cursor_pos(1, 1);
    // The screen is handed over now: let the terminal show it.
    platform::present();
}

void swap_colour(void)
{
    unsigned char t[16];
    std::memcpy(t, colour, 16);
    std::memcpy(colour, alt_colour, 16);
    std::memcpy(alt_colour, t, 16);
}

}
