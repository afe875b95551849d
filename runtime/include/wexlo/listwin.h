/* The list window: the current numbered list shown as a paged column of rows in
 * the current window; each slot's callbacks show its records and do the work of
 * the keys. Also the setting up and selection of list slots. */
#ifndef WEXLO_LISTWIN_H
#define WEXLO_LISTWIN_H
#include "wexlo/lists.h"
#ifdef __cplusplus
extern "C" {
#endif

/* The current list's display parameters and callbacks, loaded by sel_lst; a
 * caller sets them and then calls new_lst to set a slot up with them. Rows
 * and columns are window rows and columns; the list shows on rows first_row
 * to lstrow_n, its D and T marks in column mark_col - 1 and the current-row
 * marker in column mark_col. */
extern int first_row;
extern int lstrow_n;
extern int mark_col;
extern int cur_row;
extern lst_rec_fn add_fn;
extern lst_rec_fn chg_fn;
extern lst_find_fn find_fn;
extern lst_row_fn del_fn;
extern lst_row_fn dsp_lst;
extern lst_tag_fn tag_fn;
extern lst_row_fn undel_fn;
extern lst_row_fn f2_fn;
extern lst_row_fn f3_fn;
extern lst_row_fn f4_fn;
extern lst_row_fn cur_fn;
extern lst_row_fn space_fn;

/* Slots: -1 for a number outside 0..19, a slot in use (new_lst) or one not
 * set up (sel_lst); otherwise n, which is now the current list. */
int new_lst(int n);
int sel_lst(int n);
/* Slot b takes slot a's list, parameters and callbacks; slot a keeps none. */
void copy_lst(int a, int b);
/* The swap bookkeeping of slot n; -1 for a number outside 0..19, else 0. */
int get_lst_state(int n, int *swap_count, int *swapped, int *in_use);
int set_lst_state(int n, const int *swap_count, const int *swapped, const int *in_use);

/* The window on the current list; both return NULL. */
void *edit_lst(void);
void *lst_keys(void);

/* Rows: direction -1 draws from node downwards, 1 upwards. */
void redraw_lst(void);
void show_lst_rows(int row, lst_node *node, int direction);
void clear_lst_rows(int row);
void lst_key_labels(void);

/* Steps of the key loop, for callers that drive the list themselves. */
lst_node *find_lst(void);
lst_node *add_key_lst(lst_node *after);
lst_node *last_lst(void);
void *top_lst(void);
void *append_lst(void);
void *append_lst_chk(void);
void del_last_lst(void);

/* What the programs' list windows do differently. */
typedef struct lst_style {
    void (*key_labels)(void);  /* the program's key line; NULL: the report designer's */
    int clear_width;           /* blanks clear_lst_rows writes from mark_col - 1 */
    int space_redraw;          /* nonzero: the rows are redrawn after the Space hook */
} lst_style;
/* NULL brings back the report designer's: its key line, 29 blanks, no redraw. */
void set_lst_style(const lst_style *style);

/* The designers' list swapping, run by sel_lst when the current list changes;
 * the library itself swaps nothing. NULL, or a NULL member, runs none. */
typedef struct lst_swap_fns {
    void (*swap_out_lst)(int n);
    void (*swap_in_lst)(int n);
} lst_swap_fns;
void set_lst_swap_fns(const lst_swap_fns *fns);

#ifdef __cplusplus
}
#endif
#endif
