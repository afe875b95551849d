/* field.h: data-entry fields of the run-time library, for the suite's programs
 * and the menu programs the generator writes. C linkage; gnu89 C and C++. */
#ifndef FIELD_H
#define FIELD_H

#include "wexlo.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Field types (ftype); 0 is text, 4 a date and time whose separators count. */
#define F_NUMERIC 1
#define F_DATE    3

/* Options of a generated menu's selection field (fflags). CONFIRM_NEEDED keeps
 * the field open once its last position is filled, so Enter ends it. */
#define CONFIRM_NEEDED 0x01
#define NO_BLANK       0x02

/* One data-entry field. Generated programs initialise all fifteen members in
 * this order; the numbers keep the record's 16-bit widths, the hooks return int. fbuff holds only the typed characters (a negative number with a
 * leading "-"); it must hold flen characters, one more for every blank,
 * parenthesis and dash of the picture unless ftype is F_DATE, and the NUL. */
typedef struct FIELD FIELD;
struct FIELD {
    short frow;          /* row in the current window */
    short fcol;          /* column of the first character */
    short fpos;          /* cursor position in the value while editing */
    char *fbuff;         /* the value */
    char *fmask;         /* the picture */
    short fhelp;         /* help message of F1 */
    short flen;          /* most typed characters */
    short ftype;         /* 0 text, F_NUMERIC, F_DATE, 4 date and time */
    short fattrib_on;    /* attribute while editing and for display */
    short fattrib_off;   /* attribute once editing ends */
    short fflags;        /* 0x01 stay when full, 0x08 full ends on a key, 0x20 Home and End end */
    int (*fpre)(FIELD *);       /* before input; 0 skips the field */
    int (*finput)(FIELD *);     /* the editor: returns the key that ended it; NULL only shows */
    int (*fvalid)(FIELD *);     /* 0 sends the user back into the field */
    void (*fpost)(FIELD *);     /* after the field ended with any key but Esc */
};

/* The last key read by input_wx, choice_bar, pick_list and input_yesno. */
extern int ichar;

/* Runs one field with its hooks; the keys after field are the extra keys that
 * may end it, closed by 0. Returns the key that ended it (also in ichar), or
 * K_ESC without touching ichar when fpre refuses the field. Esc gives back the
 * value the field had on entry. */
int input_wx(FIELD *field, ...);

/* The line editor that finput normally names. */
int text_input(FIELD *field);

/* The value formatted through the picture for display, in a static buffer of
 * at most 256 characters that each call overwrites. Draws nothing. */
char *fmt_text(FIELD *field);

/* Writes the formatted value at (frow, fcol) of the current window in attr,
 * across the picture's width, and puts the pending cursor at fcol. */
void disp_field(FIELD *field, int attr);

/* The steps of the engine. expand_mask writes picture with its run counts
 * (X(12) is twelve X) into out, which holds 256 bytes, and returns out.
 * merge_mask formats the field's value through an expanded picture into the
 * display buffer and returns it. valid_char tells whether *key may stand at a
 * picture character, after changing its case there. mask_class gives 1 for an
 * input position, 3 for a hidden one, 2 for a literal and 0 for "^", which
 * turns literals on and off. is_exit_key is true for the keys that end any
 * field. */
char *expand_mask(const char *picture, char *out);
char *merge_mask(FIELD *field, const char *picture);
int valid_char(int *key, int c, FIELD *field);
int mask_class(FIELD *field, int c);
int is_exit_key(int key);

#ifdef __cplusplus
}
#endif
#endif
