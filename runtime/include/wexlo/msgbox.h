/* Message boxes, questions, the choice bar and the YES/NO field. */
#ifndef WEXLO_MSGBOX_H
#define WEXLO_MSGBOX_H
#ifdef __cplusplus
extern "C" {
#endif

/* One choice of a choice bar: window row and column of its label. A label that
 * begins with "~" is a push button (the "~" is not shown; Space takes it). A
 * table ends with an item whose text is NULL; its row is the attribute of the
 * choices not selected and its col the attribute of the selected one. */
typedef struct choice_item {
    int row;
    int col;
    char *text;
} choice_item;

/* A message in a box with the OK word; waits for it to be read. Returns 1.
 * "^" toggles highlighting, "\n" starts a new line. */
int errmsg(const char *format, ...)
#ifdef __GNUC__
    __attribute__((format(printf, 1, 2)))
#endif
    ;
/* A message in a box that goes at the next screen refresh. */
void infomsg(const char *format, ...)
#ifdef __GNUC__
    __attribute__((format(printf, 1, 2)))
#endif
    ;
/* Questions; flag is not read. yesno: 1 Yes, 0 No, Esc or Tab.
 * yesnocancel: 1 Yes, 0 No, -1 Cancel, Esc or Tab. */
int yesno(int flag, const char *format, ...)
#ifdef __GNUC__
    __attribute__((format(printf, 2, 3)))
#endif
    ;
int yesnocancel(int flag, const char *format, ...)
#ifdef __GNUC__
    __attribute__((format(printf, 2, 3)))
#endif
    ;

/* The index taken from items, starting at selected, or -1 after Esc or Tab;
 * help is the help message of F1 and "?" (-1 for none). Sets ichar. */
int choice_bar(const choice_item *items, int selected, int help);
/* Draws items with *selected (wrapped into range) highlighted; NULL items
 * forgets the table drawn last. */
void disp_choices(const choice_item *items, int *selected);
/* The hot key of a label; *position gets its place in the shown text. */
int hot_key(const char *text, int *position);
/* The index an arrow key moves to from current. */
int move_choice(const choice_item *items, int current, int key);

/* A YES/NO field at (row, col) of the current window starting at value (0 or
 * 1), ended by Y, N, Enter or one of the extra keys (the list ends with 0).
 * Returns the value; sets ichar to the key that ended it. */
int input_yesno(int row, int col, int attr, int help, int value, ...);

#ifdef __cplusplus
}
#endif
#endif
