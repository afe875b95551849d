/* The 20 numbered lists of caller records and the input-sequence driver.
 * Every list function works on the list numbered cur_lst. */
#ifndef WEXLO_LISTS_H
#define WEXLO_LISTS_H
#ifdef __cplusplus
extern "C" {
#endif

#define LST_COUNT 20

/* One entry; the record it points at belongs to the caller. */
typedef struct lst_node {
    struct lst_node *next;     /* NULL at the end */
    struct lst_node *prev;     /* NULL at the head */
    void *data;                /* the caller's record */
    int deleted;               /* the D mark of the list window */
    int tagged;                /* the T mark, while a move or swap is pending */
} lst_node;

/* Callbacks a slot carries for the list window; row is the entry's window row. */
typedef void *(*lst_rec_fn)(int row, void *record);  /* add_fn, chg_fn */
typedef int (*lst_find_fn)(int row, void *record);   /* find_fn: 1 found, -1 abort */
typedef void (*lst_row_fn)(int row, void *record);   /* the other row hooks */
typedef void (*lst_tag_fn)(void);                    /* tag_fn: only its presence counts */

/* One numbered list. */
typedef struct lst_slot {
    lst_node *head;            /* NULL when empty */
    lst_node *top;             /* entry shown on the first list row */
    int in_use;                /* 1 once set up, 0 when free */
    int first_row;
    int lstrow_n;
    int mark_col;
    int cur_row;
    int swap_count;            /* entries written to the list's swap file */
    int reserved;
    int swapped;               /* nonzero while the entries are on disk */
    lst_rec_fn add_fn;
    lst_rec_fn chg_fn;
    lst_find_fn find_fn;
    lst_row_fn del_fn;
    lst_row_fn dsp_lst;
    lst_tag_fn tag_fn;
    lst_row_fn undel_fn;
    lst_row_fn f2_fn;
    lst_row_fn f3_fn;
    lst_row_fn f4_fn;
    lst_row_fn cur_fn;
    lst_row_fn space_fn;
} lst_slot;

extern lst_slot lst_tab[LST_COUNT];
extern int cur_lst;            /* -1 when no list is current */

/* sort_lst's compare answers "must a come after b?" (nonzero: yes). It takes
 * plain record pointers, so a sign-returning ll compare (const pointers) does
 * not convert to it by mistake. */
typedef int (*lst_after_fn)(void *a, void *b);
typedef void *(*lst_gen_fn)(void);
typedef void (*lst_release_fn)(void *record);
typedef void (*lst_walk_fn)(void *record, int number);

void build_lst(lst_gen_fn generator);
int sort_lst(lst_after_fn after);
lst_node *swap_lst(lst_node *a, lst_node *b);
int move_lst(lst_node *node, lst_node *dest, int page, int tag_page);
lst_node *ins_after_lst(lst_node *node, lst_node *after);
lst_node *ins_before_lst(lst_node *node, lst_node *before);
lst_node *unlink_lst(lst_node *node);

void *first_lst(void);
void *next_lst(void);
void *prev_lst(void);
void *first_undel_lst(void);
void *next_undel_lst(void);
void *scan_first_lst(void);
void *scan_next_lst(void);
void *scan_prev_lst(void);

void free_lst(lst_release_fn release);
int walk_lst(lst_walk_fn f, int base);
void *add_lst(int size);

/* The input-sequence driver: each step returns the key that ended it. */
typedef int (*lst_step_fn)(void);
int do_fields(int count, const lst_step_fn *steps);

#ifdef __cplusplus
}
#endif
#endif
