/* Drawing into the current window: text, runs, boxes and the key line. */
#ifndef WEXLO_DRAW_H
#define WEXLO_DRAW_H
#ifdef __cplusplus
extern "C" {
#endif

/* Box elements; a box cell holds style * 11 + element. */
#define URIGHT  1
#define ULEFT   2
#define LLEFT   3
#define LRIGHT  4
#define LEFTT   5
#define RIGHTT  6
#define HORIZ   7
#define VERT    8
#define CROSST  9
#define BOTTY   10
/* The highest element must equal the multiplier 11 in the macros below; a twelfth element in style
   0 would give 12, the same value as BURIGHT(1). */
#define TOPT    11
/* For example, BVERT(2) is 2 * 11 + 8 = 30. Elements count from 1, so (30 - 1) / 11 gives back
   style 2 and (30 - 1) % 11 + 1 element 8; a plain division by 11 would put BTOPT(2), 33, into
   style 3. */
#define BURIGHT(s)  ((s) * 11 + URIGHT)
#define BULEFT(s)   ((s) * 11 + ULEFT)
#define BLLEFT(s)   ((s) * 11 + LLEFT)
#define BLRIGHT(s)  ((s) * 11 + LRIGHT)
#define BLEFTT(s)   ((s) * 11 + LEFTT)
#define BRIGHTT(s)  ((s) * 11 + RIGHTT)
#define BHORIZ(s)   ((s) * 11 + HORIZ)
#define BVERT(s)    ((s) * 11 + VERT)
#define BCROSST(s)  ((s) * 11 + CROSST)
#define BBOTTY(s)   ((s) * 11 + BOTTY)
#define BTOPT(s)    ((s) * 11 + TOPT)

extern int boxset;
extern int nboxset;
/* Seven styles (0 to 6) of eleven elements. Cell values start at 1, so BTOPT(6), 77, is one past
   the last index, 76. */
extern const unsigned char box_chars[77];
extern char vdispbuffer[151];

int xdisp_w(int row, int col, int attr, const char *text);
int ndisp_w(int row, int col, int attr, int n, const char *text);
int disp_w(int row, int col, int attr, const char *format, ...)
#ifdef __GNUC__
    __attribute__((format(printf, 4, 5)))
#endif
    ;
/* The extra width parameter moves format to argument 5, hence 5, 6 here against 4, 5 for disp_w;
   the numbers must follow any change of the parameters. */
int bdisp_w(int row, int col, int attr, int width, const char *format, ...)
#ifdef __GNUC__
    __attribute__((format(printf, 5, 6)))
#endif
    ;
int ndispb_w(int row, int col, int attr, int width, const char *text);
int cdisp_w(int row, int col, int attr, int width, const char *format, ...)
#ifdef __GNUC__
    __attribute__((format(printf, 5, 6)))
#endif
    ;

void rephoriz_w(int row, int col, int attr, int n, int ch);
void repvert_w(int row, int col, int attr, int n, int ch);
void fill_w(int row, int col, int attr, int nrows, int ncols, int ch);
void clear_w(int attr, int ch);

void box_w(int row, int col, int attr, int nrows, int ncols);
void frame_w(int style, int attr);
void underln_w(int row, int col, int attr, int len);
void upperln_w(int row, int col, int attr, int len);

void keys_w(int key, ...);
char *gets_w(int row, int col, const char *text);

#ifdef __cplusplus
}
#endif
#endif
