/* Video output, logical attributes and the keyboard. */
#ifndef WEXLO_VIDEO_H
#define WEXLO_VIDEO_H
#ifdef __cplusplus
extern "C" {
#endif

/* Logical attributes; the box bit marks a cell that holds a box code. */
#define NORMAL       1
#define REVVID       2
#define UNDERLINED   3
#define BLINK        4
#define BOLD         5
#define REVVIDBLINK  6
#define BOLDUNDER    7
#define BOLDBLINK    8
#define USRCOL1      9
#define USRCOL2      10
#define USRCOL3      11
#define USRCOL4      12
#define USRCOL5      13
#define USRCOL6      14
#define USRCOL7      15
#define GRAPHIC      0x10

#define OFF   0   /* cursor mode that hides the cursor */
#define MONO  0   /* xmonitor value of a display not in colour text mode */

/* Key codes returned by inchar. */
#define _K_Base(m)   (256 + (m))
#define K_CR         257
#define K_TAB        258
#define K_ESC        259
#define K_BS         260
#define K_BTAB       261
#define K_LEFT       262
#define K_RIGHT      263
#define K_UP         264
#define K_DOWN       265
#define K_INS        266
#define K_DEL        267
#define K_HOME       268
#define K_END        269
#define K_PGUP       270
#define K_PGDN       271
#define K_F1         272
#define K_F2         273
#define K_F3         274
#define K_F4         275
#define K_F5         276
#define K_F6         277
#define K_F7         278
#define K_F8         279
#define K_F9         280
#define K_F10        281
#define K_F11        282
#define K_F12        283
#define K_F13        284
#define K_F20        291
#define K_AF1        292   /* Alt-F1 .. Alt-F10: 292 .. 301 */
#define K_AF10       301
#define K_CF1        302   /* Ctrl-F1 .. Ctrl-F10: 302 .. 311 */
#define K_CF10       311
#define K_ALTA       312   /* Alt-A .. Alt-Z: 312 .. 337 */
#define K_ALTZ       337
#define K_ALT1       338   /* Alt-1 .. Alt-9, Alt-0: 338 .. 347 */
#define K_ALT0       347
#define K_ALTMINUS   348
#define K_ALTEQUAL   349
#define K_CLEFT      350
#define K_CRIGHT     351
#define K_CPRTSC     352
#define K_CEND       353
#define K_CHOME      354
#define K_CPGDN      355
#define K_CPGUP      356
#define K_CTRLA      357   /* Ctrl-A .. Ctrl-Z: 357 .. 382 */
#define K_CTRLZ      382
#define M_PRESS      383
#define M_ESC        384
#define M_RELEASE    385
#define M_MENU       386
#define K_HELP       K_F1

extern unsigned char colour[16];
/* The built-in maps are the library's own: generated programs define their own
   static dcolour and dmono, so the header does not declare them. */
extern char xmonitor;
extern int w_nrows;
extern int w_ncols;
extern short ttykeys[256];
/* Entry i holds the BIOS scan code of the key code 257 + i, 0 where no
   keystroke gives it; key_names[k] is the name of the key code 256 + k. */
extern const unsigned char scan_keys[101];
extern const char *const key_names[131];

int init_video(void);
void vid_putrow(int row, int col, int count, const unsigned char *cells, const unsigned char *old);
int cursor(int mode);
void clear_screen(void);
void set_cursor_pos(int row, int col);
void reset_screen(void);
void swap_colour(void);

void push_key(int key);
int key_ready(void);
int poll_key(void);
int inchar(void);
int map_key(int scan, int ch);
int tty_key(int code);
const char *key_name(int code);
void break_prompt(void);

#ifdef __cplusplus
}
#endif
#endif
