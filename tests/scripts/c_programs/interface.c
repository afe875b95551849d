/* Every name of the run-time library's C interface, used the way a program of
   the library's own time uses it: K&R definitions, int wherever a number is 16
   bits, hooks that return int, plain char pointers. Everything is compiled and
   linked; uses() runs nothing of it unless the program is given an argument.
   Without one the program runs a few cheap checks headless and prints them. */
#include <stdio.h>
#include <string.h>
#include <stdlib.h>
#include "wexlo.h"
#include "field.h"
#include "passwd.h"

/* Hooks, written as such a program writes them. */
static int posted;

/* Each hook from here on has its parameter types declared between the parameter list and the body.
   C23 no longer accepts that form, so this file needs an older language mode. Types such as int
   and pointers suit it because argument promotion leaves them unchanged, which keeps a definition
   compatible with a prototyped pointer type. */
static int f_pre(f)
FIELD *f;
{
    return f->flen > 0;
}

static int f_input(f)
FIELD *f;
{
    return text_input(f);
}

/* Looks at the first character alone: "3" and "35" give 0 and are refused, while "13" gives 1 and
   passes. */
static int f_valid(f)
FIELD *f;
{
    return f->fbuff[0] != '3';
}

/* atoi stops at the first character that is not a digit and gives 0 for an empty buffer, so a
   posted 0 can mean either a typed 0 or no number at all. In a run without arguments this is the
   one hook that can change posted, which main prints last. */
static void f_post(f)
FIELD *f;
{
    posted = atoi(f->fbuff);
}

/* Hands back the record it was given for rows from 1 up and NULL for row 0 or below. Nothing is
   allocated, so the caller keeps ownership. */
static void *rec_hook(row, record)
int row;
void *record;
{
    return row > 0 ? record : NULL;
}

/* Answers 1 when the row is at least 1 and there is a record; either one missing gives 0. */
static int find_hook(row, record)
int row;
void *record;
{
    return row > 0 && record != NULL;
}

/* A row without a record is blanked over 10 cells from column 1. A row that has a record is left
   as it is, since nothing here draws one. */
static void row_hook(row, record)
int row;
void *record;
{
    if (record == NULL) rephoriz_w(row, 1, NORMAL, 10, ' ');
}

/* Empty on purpose of type: it gives tag_hooks and tag_fn a function to hold. The empty
   parentheses declare no prototype, so the compiler does not check the arguments of a direct call. */
static void tag_hook()
{
}

/* A yes-or-no ordering: 1 when a sorts after b, otherwise 0. "pear" against "apple" gives 1, and
   two equal strings give 0. Compare compare_hook, which keeps the sign of strcmp. The two are not
   interchangeable, because this one cannot tell "before" from "equal". */
static int after_hook(a, b)
void *a;
void *b;
{
    return strcmp((char *) a, (char *) b) > 0;
}

/* Yields NULL on every call, so build_lst in uses() gets no record from it. */
static void *gen_hook()
{
    return NULL;
}

/* The record must come from malloc or its relatives, or be NULL, for which free does nothing.
   After the call the caller must not touch the record again. */
static void release_hook(record)
void *record;
{
    free(record);
}

/* Overwrites posted for each record that is not NULL, so after a walk posted holds the number
   passed with the last such record. */
static void walk_hook(record, number)
void *record;
int number;
{
    if (record != NULL) posted = number;
}

/* Stands in both places of step_hooks and reports K_CR each time, as a step left with Enter would. */
static int step_hook()
{
    return K_CR;
}

/* Three-way result with the sign of strcmp: negative, zero or positive. create_ll receives it
   through compare_hooks and sort_ll receives it by name, so both ways of passing it are compiled. */
static int compare_hook(element, other)
const void *element;
const void *other;
{
    return strcmp((const char *) element, (const char *) other);
}

/* The element is itself the text, so no copy is made and the returned pointer is good for just as
   long as the element is. */
static const char *show_hook(element)
const void *element;
{
    return (const char *) element;
}

/* Without an argument it echoes the descriptor, so 4 gives 4; with one it gives 0. uses() installs
   it as a driver's after entry. */
static int db_hook(descriptor, arg)
int descriptor;
void *arg;
{
    return arg == NULL ? descriptor : 0;
}

/* Acts through the library's global menu_steps, since a menu action has no result to return. The
   pulldown table names it as the action of its one real item. */
static void action_hook()
{
    menu_steps = 1;
}

/* The arguments go in pairs of key and text, and the final 0 ends them. keys_w takes a variable
   number of arguments, so leaving out that 0 would let it read past the last one. */
static void keys_hook()
{
    keys_w(K_ESC, exit_prompt, 0);
}

static void swap_hook(n)
int n;
{
    posted = n;
}

/* Hooks and functions through pointers of the types the interface gives. */
static int (*const field_hooks[])(FIELD *) = {f_pre, f_input, f_valid, text_input};
/* The pointer type is spelled out here instead of coming from a typedef, so the initialiser
   compiles cleanly only while f_post returns nothing and takes one FIELD pointer. */
static void (*const post_hook)(FIELD *) = f_post;
/* From here to db_hooks each table has the element type of one interface typedef. A hook whose
   signature no longer fits that typedef draws a compiler diagnostic at its initialiser. */
static lst_rec_fn const rec_hooks[] = {rec_hook};
static lst_find_fn const find_hooks[] = {find_hook};
static lst_row_fn const row_hooks[] = {row_hook};
static lst_tag_fn const tag_hooks[] = {tag_hook};
static lst_after_fn const after_hooks[] = {after_hook};
static lst_gen_fn const gen_hooks[] = {gen_hook};
static lst_release_fn const release_hooks[] = {release_hook};
static lst_walk_fn const walk_hooks[] = {walk_hook};
/* The length matters: do_fields in uses() is told there are 2 steps, so this table must keep at
   least two entries. */
static lst_step_fn const step_hooks[] = {step_hook, step_hook};
static ll_compare_fn const compare_hooks[] = {compare_hook};
static pick_show_fn const show_hooks[] = {show_hook};
static db_entry const db_hooks[] = {db_hook};

/* The pointers below repeat each prototype in full. A parameter or return type changed in the
   headers shows up here at compile time, and taking the address makes the linker find the
   function. */
static int (*const get2dig_p)(char **) = get2dig;
static int (*const choose_name_p)(char **, int, const char *, int, int *) = choose_name;
static int (*const key_match_type_p)(int, int, int *) = key_match_type;
static int (*const openf_p)(const char *, int, int, int *) = openf;
static int (*const get_lst_state_p)(int, int *, int *, int *) = get_lst_state;
static int (*const set_lst_state_p)(int, const int *, const int *, const int *) = set_lst_state;
static int (*const full_path_p)(char *) = full_path;
static int (*const full_path_n_p)(char *, int) = full_path_n;
static winrec *(*const find_w_p)(int *) = find_w;
static void (*const loadvect_p)(winrec *) = loadvect;
static void (*const abs_w_p)(int *, int *, int *, int *) = abs_w;
static int (*const hpos_w_p)(int *, int *, int *, int *, int *) = hpos_w;
static void (*const ncreate_w_p)(int, int, int, int, int *) = ncreate_w;
static int (*const sel_w_p)(int *) = sel_w;
static int (*const top_w_p)(int *) = top_w;
static void (*const drop_w_p)(int *) = drop_w;
static int (*const mouse_state_p)(int *, int *) = mouse_state;
static void (*const mouse_release_p)(int, int *, int *) = mouse_release;
static int (*const mouse_click_p)(int *, int) = mouse_click;
static void (*const disp_choices_p)(const choice_item *, int *) = disp_choices;
static int (*const hot_key_p)(const char *, int *) = hot_key;
static int (*const valid_char_p)(int *, int, FIELD *) = valid_char;
/* The ellipsis must be part of the pointer type: calling a variadic function through a pointer of
   a non-variadic type is undefined behaviour. */
static int (*const input_wx_p)(FIELD *, ...) = input_wx;
static int (*const inchar_p)(void) = inchar;
static int (*const cursor_p)(int) = cursor;
static int (*const get_ports_p)(unsigned int *) = get_ports;
/* Reads as a constant pointer to a function that takes a count and a table of words and returns a
   char **. */
static char **(*const port_list_p)(int, const unsigned int *) = port_list;
static pick_ctx *(*const get_pick_p)(int *) = get_pick;
static int (*const free_pick_p)(int *) = free_pick;

/* Globals and tables, each through a pointer of its type. */
static unsigned char *const colour_p = colour;
static char *const xmonitor_p = &xmonitor;
static int *const ints[] = {
    &w_nrows, &w_ncols, &boxset, &nboxset, &lefty_mouse, &mouse_row, &mouse_col, &mouse_level,
    &mouse_drow, &mouse_dcol, &mouse_reset_cell, &ichar, &prt_port, &db_quiet, env_opts, &env_compress,
    &cur_lst, &first_row, &lstrow_n, &mark_col, &cur_row, &menu_steps, &menu_bar_w, &menu_reselect,
    &menu_popup, &menu_depth, menu_w, &prt_boxset
};
static short *const ttykeys_p = ttykeys;
static const unsigned char *const scan_keys_p = scan_keys;
static const char *const *const key_names_p = key_names;
static const unsigned char *const box_chars_p = box_chars;
static char *const texts[] = {
    vdispbuffer, editorname, accept_prompt, cancel_prompt, exit_prompt, help_prompt, menu_prompt,
    no_prompt, ok_prompt, popup_prompt, select_prompt, toggle_prompt, yes_prompt, res_prompt,
    move_prompt, choice_prompt, scroll_prompt, rescan_prompt, invoke_prompt, cont_prompt
};
static char **const menu_title_p = &menu_title;
static dbdriver *const db_drivers_p = db_drivers;
static dbfile *const db_files_p = db_files;
static lst_slot *const lst_tab_p = lst_tab;
/* These hold the addresses of the library's hook variables, not hooks. The extra level of pointer
   checks the type of the variable itself, which uses() later assigns to. */
static lst_rec_fn *const rec_slots[] = {&add_fn, &chg_fn};
static lst_find_fn *const find_slot = &find_fn;
static lst_row_fn *const row_slots[] = {&del_fn, &dsp_lst, &undel_fn, &f2_fn, &f3_fn, &f4_fn, &cur_fn, &space_fn};
static lst_tag_fn *const tag_slot = &tag_fn;
static cap_slot *const prtcaps_p = prtcaps;
static struct printer_list *const printer_names_p = &printer_names;

/* The constants, every one in an expression. */
static const long constants[] = {
    TRUE, FALSE, NORMAL, REVVID, UNDERLINED, BLINK, BOLD, REVVIDBLINK, BOLDUNDER, BOLDBLINK,
    USRCOL1, USRCOL2, USRCOL3, USRCOL4, USRCOL5, USRCOL6, USRCOL7, GRAPHIC, OFF, MONO,
    _K_Base(40), K_CR, K_TAB, K_ESC, K_BS, K_BTAB, K_LEFT, K_RIGHT, K_UP, K_DOWN, K_INS, K_DEL,
    K_HOME, K_END, K_PGUP, K_PGDN, K_F1, K_F2, K_F3, K_F4, K_F5, K_F6, K_F7, K_F8, K_F9, K_F10,
    K_F11, K_F12, K_F13, K_F20, K_AF1, K_AF10, K_CF1, K_CF10, K_ALTA, K_ALTZ, K_ALT1, K_ALT0,
    K_ALTMINUS, K_ALTEQUAL, K_CLEFT, K_CRIGHT, K_CPRTSC, K_CEND, K_CHOME, K_CPGDN, K_CPGUP,
    K_CTRLA, K_CTRLZ, M_PRESS, M_ESC, M_RELEASE, M_MENU, K_HELP,
    URIGHT, ULEFT, LLEFT, LRIGHT, LEFTT, RIGHTT, HORIZ, VERT, CROSST, BOTTY, TOPT,
    BURIGHT(1), BULEFT(1), BLLEFT(1), BLRIGHT(1), BLEFTT(1), BRIGHTT(1), BHORIZ(1), BVERT(1),
    BCROSST(1), BBOTTY(1), BTOPT(1),
    F_NUMERIC, F_DATE, CONFIRM_NEEDED, NO_BLANK,
    DB_FILES, DB_DRIVERS, DB_SEGMENTS, DB_NAME_LEN, DB_TEXT, DB_SHORT, DB_LONG, DB_FLOAT, DB_DOUBLE,
    DB_AT_LEAST, DB_EXACT, DB_PARTIAL, DB_EMPTY, DB_OK, DB_ERROR, DB_NO_FILE, DB_NOT_OPEN,
    DB_INDEX_CHANGED, DB_NOT_FOUND, DB_EXISTS, DB_NO_PRIOR, DB_NO_MORE, DB_LOCKED, DB_NOT_LOCKED,
    DB_NO_MATCH, DB_TRANSACTION,
    LST_COUNT, LL_MAX, MENU_DEPTHS, PICK_CONTEXTS, NUM_PRTCAPS, NUM_LINES, NUM_COLS, MAX_PRINTERS,
    FIND_PATH_MAX, FULL_PATH_MAX,
    P_NORMAL, P_ITALIC, P_BOLD, P_UNDER, P_LQ, P_PS, P_SUBSCRIPT, P_SUPERSCRIPT, P_DBL_WIDE,
    P_DBL_HIGH, P_CONDENSED, P_CPI5, P_CPI10, P_CPI12, P_CPI16, P_BOX,
    PERM_DEFAULT, NAMEARLEN, PWDARLEN
};

/* The records, filled as a program fills them. */
static char value[20];
/* An array and not a pointer to a literal, so the characters can be modified; writing to a string
   literal is undefined. The labels and names below are kept the same way. */
static char picture[] = "ZZ";
/* Filled by position, so the order must follow the record's declaration. The last four places are
   the hooks, and value starts as an empty string because static storage is zeroed. */
static FIELD field = {
    1, 20, 1, value, picture, 3,
    2, F_NUMERIC, NORMAL, NORMAL, NO_BLANK | CONFIRM_NEEDED,
    f_pre, f_input, f_valid, f_post
};
static char first_label[] = "~First";
/* The closing entry has a NULL label, and its two numbers are attributes where the entry before it
   has 2 and 2. pulldown ends in the same way. */
static choice_item choices[] = {{2, 2, first_label}, {NORMAL, REVVID, NULL}};
static char open_label[] = "Open";
static menu_item pulldown[] = {{2, 2, open_label, NULL, action_hook, 4}, {NORMAL, REVVID, NULL, NULL, NULL, 0}};
static char field_name[] = "code";
static dbfield db_fields[] = {{field_name, DB_TEXT, 8, 0, NULL}, {NULL, 0, 0, 0, NULL}};
/* This table ends with -1 in its first place, whereas db_fields ends with a NULL name. */
static dbkey db_keys[] = {{1, 0, {0}, {8}, {0}}, {-1, 0, {0}, {0}, {0}}};
static lst_style style = {keys_hook, 29, 0};
static lst_swap_fns swaps = {swap_hook, swap_hook};

/* Every function, called with arguments of the types a program holds. */
static void uses(argc, argv)
int argc;
char **argv;
{
    int row, col, width, height, handle, fd, match, value_no, swap_count, swapped, in_use, list;
    unsigned int words[7];
    char text[FULL_PATH_MAX], *p, **devices, *names[2];
    long offset, count;
    winrec *w;
    dbfile *file;
    dbdriver *driver;
    dir_scan *scan;
    dir_entry *entry;
    pick_name *picked;
    pick_ctx *ctx;
    lst_node *node;
    ll_node *element;
    cap_slot *cap;
    unsigned int perms;
    char userid[NAMEARLEN], password[PWDARLEN];

    /* Gives every plain int that is later passed by value a defined number. list is left out
       because create_ll assigns it before its first use. */
    row = col = width = height = handle = fd = match = value_no = swap_count = swapped = in_use = 1;
    strcpy(text, "./x");
    p = text;
    names[0] = text;
    /* The NULL closes the array even though choose_name is also told that it holds 1 name. */
    names[1] = NULL;

    /* video and keys */
    init_video();
    vid_putrow(0, 0, 1, (unsigned char *) text, (unsigned char *) text);
    cursor(OFF);
    clear_screen();
    set_cursor_pos(row, col);
    reset_screen();
    swap_colour();
    push_key(K_CR);
    key_ready();
    poll_key();
    inchar();
    map_key(0x1C, 13);
    tty_key(K_CR);
    p = (char *) key_name(K_F1);
    break_prompt();

    /* windows */
    init_w(24, 80);
    create_w(row, col, height, width);
    ncreate_w(row, col, height, width, &handle);
    sel_w(&handle);
    top_w(&handle);
    dup_w();
    move_w(1, 1);
    abs_w(&row, &col, &width, &height);
    hpos_w(&row, &col, &height, &width, &handle);
    w = find_w(&handle);
    loadvect(w);
    cursor_w(row, col);
    poke_w(row, col, NORMAL, 'x');
    refresh_w();
    flush_line();
    redraw_all();
    delete_w();
    end_w(0);
    free_windows();

    /* drawing */
    xdisp_w(row, col, NORMAL, text);
    ndisp_w(row, col, NORMAL, 3, text);
    disp_w(row, col, NORMAL, "%s %d", text, row);
    bdisp_w(row, col, NORMAL, width, "%s", text);
    ndispb_w(row, col, NORMAL, width, text);
    cdisp_w(row, col, NORMAL, width, "%d", col);
    rephoriz_w(row, col, NORMAL, 3, 'x');
    repvert_w(row, col, NORMAL, 3, 'x');
    fill_w(row, col, NORMAL, height, width, ' ');
    clear_w(NORMAL, ' ');
    box_w(row, col, NORMAL, height, width);
    frame_w(boxset, BOLD);
    underln_w(row, col, NORMAL, width);
    upperln_w(row, col, NORMAL, height);
    keys_w(K_CR, select_prompt, -1, ",", K_ESC, exit_prompt, 0);
    p = gets_w(row, col, text);

    /* mouse */
    mouse_init();
    mouse_term();
    mouse_show(1);
    mouse_state(&row, &col);
    mouse_goto(col, row);
    mouse_release(0, &row, &col);
    mouse_poll();
    mouse_pressed();
    mouse_wait_move(1);
    mouse_drain(1);
    wait_release();
    mouse_in_w();
    mouse_rel_w(row, col);
    mouse_add_object(row, col, row, col, K_CR, 1, text);
    /* The argument is the level before the decrement, and the decrement is complete before the
       function's body starts. With mouse_level at 2, the function is passed 2 while the global
       already reads 1. */
    mouse_delete_level(mouse_level--);
    mouse_clear_level();
    mouse_clear_keyline();
    mouse_delete_object(K_CR, 1, text);
    mouse_move_object(row, col, row + 1, col, text);
    mouse_min_level(1);
    mouse_click(&value_no, M_PRESS);

    /* fields */
    input_wx(&field, K_ESC, K_UP, 0);
    text_input(&field);
    p = fmt_text(&field);
    disp_field(&field, field.fattrib_on);
    p = expand_mask(picture, text);
    p = merge_mask(&field, picture);
    valid_char(&value_no, 'Z', &field);
    mask_class(&field, 'Z');
    is_exit_key(K_CR);
    field_hooks[0](&field);
    post_hook(&field);

    /* messages, choices and names */
    errmsg("%s", text);
    infomsg("%d", row);
    yesno(0, "%s ?", text);
    yesnocancel(0, "%s ?", text);
    choice_bar(choices, 0, -1);
    disp_choices(choices, &value_no);
    hot_key(first_label, &col);
    move_choice(choices, 0, K_RIGHT);
    input_yesno(row, col, NORMAL, 1, 0, K_ESC, 0);
    choose_name(names, 1, "Names", 0, &match);
    key_match_type(10, 30, &match);

    /* lists and the list window */
    build_lst(gen_hooks[0]);
    sort_lst(after_hooks[0]);
    node = swap_lst(lst_tab[0].head, lst_tab[0].head);
    move_lst(node, node, 1, 1);
    node = ins_after_lst(node, node);
    node = ins_before_lst(node, node);
    node = unlink_lst(node);
    first_lst();
    next_lst();
    prev_lst();
    first_undel_lst();
    next_undel_lst();
    scan_first_lst();
    scan_next_lst();
    scan_prev_lst();
    free_lst(release_hooks[0]);
    walk_lst(walk_hooks[0], 1);
    add_lst(16);
    do_fields(2, step_hooks);
    /* The hook variables are set before edit_lst runs below. Some are assigned from the tables and
       some by the function's name, so both forms are compiled. */
    add_fn = rec_hooks[0];
    chg_fn = rec_hook;
    find_fn = find_hooks[0];
    del_fn = row_hooks[0];
    dsp_lst = row_hook;
    tag_fn = tag_hooks[0];
    new_lst(0);
    sel_lst(0);
    copy_lst(0, 1);
    get_lst_state(0, &swap_count, &swapped, &in_use);
    /* Hands back the three numbers get_lst_state has just been given to fill, through pointers to
       const. */
    set_lst_state(0, &swap_count, &swapped, &in_use);
    edit_lst();
    lst_keys();
    redraw_lst();
    show_lst_rows(first_row, node, -1);
    clear_lst_rows(first_row);
    lst_key_labels();
    node = find_lst();
    node = add_key_lst(node);
    node = last_lst();
    top_lst();
    append_lst();
    append_lst_chk();
    del_last_lst();
    set_lst_style(&style);
    set_lst_swap_fns(&swaps);

    /* ll lists and the pick list */
    list = create_ll(compare_hooks[0], 14);
    add_ll(list, text, 0);
    find_ll(list, text);
    current_ll(list);
    element = curnode_ll(list);
    setcur_ll(list, element);
    next_ll(list);
    prev_ll(list);
    seek_ll(list, 1, 0);
    delcur_ll(list);
    sort_ll(list, compare_hook);
    delete_ll(list);
    list = pick_list(row, col, height, width, &handle, list, show_hooks[0], 0, 1, 0, 0, K_F2, 0);
    ctx = get_pick(&handle);
    free_pick(ctx->window);

    /* files, names and families */
    openf(text, 2, 16, &fd);
    get_rec(fd, 1, text);
    put_rec(fd, 1, text);
    offset = 16;
    abs_get_rec(fd, offset, 16, text);
    abs_put_rec(fd, offset, 16, text);
    count = sizef(fd);
    lock_rec(fd, 1, 2);
    closef(fd);
    closeall();
    scan = dir_open(text);
    dir_next(scan, "*.*");
    dir_close(scan);
    list = scan_dir(text, "*.*", 3);
    entry = (dir_entry *) current_ll(list);
    match_name(entry->name, "*.RPT");
    pick_file(row, col, height, text, "*.rpt", text, 1);
    picked = pick_files(row, col, height, text, "*.rpt", 1);
    base_name(picked->name);
    find_base(text, text);
    pick_design(row, col, "Design", 1, 2, text);
    full_path(text);
    /* sizeof gives the whole FULL_PATH_MAX bytes because text is an array here; applied to p it
       would give the size of a pointer. */
    full_path_n(text, sizeof text);
    name_exists(text);
    ask_create("Report", 1);
    ask_not_found(text, "Report", 1);
    file_name_ok(text);
    find_path(text, text, ".hlp");
    strip_ext(text);
    add_slash(text);
    del_slash(text);
    p = save_str(text);
    p = rep_char('-', 10);
    copy_file(text, text);
    copy_or_rename(text, text, text, text, 0);
    copy_named(text, text, text, text);
    copy_rename_dialog(row, col, text, "*.rpt", 1, 1);
    copy_files(row, col, text, "*.rpt", 1);
    move_files(row, col, text, "*.rpt", 1);
    delete_files(text, text);
    delete_dialog(row, col, text, "*.rpt", 1);
    rle_pack(fd, fd, text, 16);
    rle_unpack(fd, fd, 16);
    rle_check(fd);

    /* database */
    db_init(NULL, text, text, 1);
    fd = db_open(text, 8, db_keys, db_fields, DB_EMPTY, 1);
    db_close(fd);
    db_key(fd, 1, DB_EXACT, -1);
    db_find(fd, text);
    db_unique(fd, 1, text);
    db_first(fd, text);
    db_last(fd, text);
    db_next(fd, text);
    db_prev(fd, text);
    db_add(fd, text);
    db_upd(fd, text);
    db_del(fd, text);
    db_lock(fd, text);
    db_reserved1(fd);
    db_reserved2(fd);
    db_reserved3(fd);
    db_reserved4(fd);
    db_status(fd, DB_NOT_FOUND, "FIND", NULL);
    reg_seqdrv(1);
    file = &db_files[fd];
    /* The descriptor leads to the driver in two steps: it picks the entry in db_files, and that
       entry's driver number picks the slot in db_drivers. */
    driver = &db_drivers[file->driver];
    driver->after = db_hooks[0];

    /* environment, dates, strings, help, bytes */
    read_env();
    write_env();
    p = (char *) dir_path(text, 2);
    p = (char *) file_part(text);
    p = ltocon(today(), "DD/MM/YY", 1);
    count = contol(text, "DDMMYY");
    now_str(text);
    p = today_str();
    count = durtol(text);
    cat2dig(7, text);
    get2dig(&p);
    p = picture_num(12.5, "ZZ9.99");
    p = rev_str(text);
    p = edit_str(text, 7);
    p = ltrim_str(text);
    p = rtrim_str(text);
    p = upper_str(text);
    p = lower_str(text);
    p = pad_copy(text, "abc", 8);
    p = copy_n(text, "abc", 2);
    len_n(text, 8);
    open_help("help");
    help_msg(1);
    bytecpy(text, text + 1, 3);
    zerorec(text, 3);
    p = (char *) xalloc(16);
    count = mem_left() + count + offset;

    /* menus */
    menu_title = open_label;
    bar_menu(pulldown, 1, 1);
    pull_menu(pulldown, 0, 1, 1, 0);
    menu_step(0, 1);
    menu_keys(1);
    drop_w(&menu_w[0]);
    sel_bar_w(menu_reselect);

    /* printing */
    list_printers();
    load_prtcap(printer_names.name[0]);
    cap = &prtcaps[NUM_LINES];
    /* load_prtcap has to come first, since the page takes its lines and columns from the
       capabilities table. */
    alloc_page(cap->val[0], prtcaps[NUM_COLS].val[0]);
    clear_page();
    poke_p(row, col, P_BOLD, 'x');
    rephoriz_p(row, col, P_NORMAL, 3, '-');
    repvert_p(row, col, P_NORMAL, 3, '|');
    fill_p(row, col, P_NORMAL, height, width, ' ');
    xdisp_p(row, col, P_UNDER, text);
    ndisp_p(row, col, P_NORMAL, 3, text);
    ndispb_p(row, col, P_NORMAL, width, text);
    disp_p(row, col, P_NORMAL, "%s", text);
    bdisp_p(row, col, P_NORMAL, width, "%d", row);
    cdisp_p(row, col, P_NORMAL, width, "%s", text);
    box_p(row, col, P_BOX, height, width);
    underln_p(row, col, P_BOX, width);
    upperln_p(row, col, P_BOX, height);
    print_page();
    free_page(0);
    open_outdev(text, "9600N81");
    put_cap(NUM_LINES);
    put_attrs(P_NORMAL, P_BOLD);
    prn_page();
    align_page(66, 80);
    /* Arguments are evaluated before the call begins, so get_ports has had its chance to fill
       words by the time port_list reads it. */
    devices = port_list(get_ports(words), words);
    free_port_list(get_ports(NULL), devices);
    ps_prolog();
    ps_page();
    ps_font(P_BOLD, P_NORMAL);
    view_output(text, 132);
    ask_output_file(text);

    /* the rest: error box, programs, passwords */
    init_harderr();
    crit_msg("%s", text);
    do_refresh();
    do_cmd("ls", text, NULL);
    perms = checkperms("ledger", argc, argv, userid, password);
    /* userid and password are the arrays handed to checkperms just before, so the order of these
       two calls matters. */
    setperms("ledger", userid, password, perms | PERM_DEFAULT);
    if (count < 0) posted = (int) count;
    /* Needs at least two arguments on the command line: one argument makes argc 2 and skips the
       call, two make it 3. */
    if (argc > 2) chain("tavik", text, NULL);
    fatal("%s", text);
}

/* Pointers taken above but used nowhere else still count as used. */
static int touched()
{
    /* Reading each pointer here is what counts as its use. The last term holds because TRUE is the
       first entry of constants, and a 0 from this chain makes main return 2. */
    return field_hooks[1] != NULL && rec_hooks[0] != NULL && find_hooks[0] != NULL && row_hooks[0] != NULL
        && tag_hooks[0] != NULL && after_hooks[0] != NULL && gen_hooks[0] != NULL && release_hooks[0] != NULL
        && walk_hooks[0] != NULL && compare_hooks[0] != NULL && show_hooks[0] != NULL && db_hooks[0] != NULL
        && get2dig_p && choose_name_p && key_match_type_p && openf_p && get_lst_state_p && set_lst_state_p
        && full_path_p && full_path_n_p && find_w_p && loadvect_p && abs_w_p && hpos_w_p && ncreate_w_p
        && sel_w_p && top_w_p && drop_w_p && mouse_state_p && mouse_release_p && mouse_click_p
        && disp_choices_p && hot_key_p && valid_char_p && input_wx_p && inchar_p && cursor_p && get_ports_p
        && port_list_p && get_pick_p && free_pick_p && colour_p && xmonitor_p && ints[0] && ttykeys_p
        && scan_keys_p && key_names_p && box_chars_p && texts[0] && menu_title_p && db_drivers_p
        && db_files_p && lst_tab_p && rec_slots[0] && find_slot && row_slots[0] && tag_slot && prtcaps_p
        && printer_names_p && constants[0] == TRUE;
}

/* Cheap checks on the headless screen: the key tables, find_w and loadvect,
   full_path, get2dig, and one field whose hooks refuse a 3. */
int main(argc, argv)
int argc;
char **argv;
{
    int handle = 0, other = 0, key, n;
    char path[FULL_PATH_MAX], digits[] = "1234", *p = digits;
    winrec *w;

    if (!touched()) return 2;
    if (argc > 1) {
        uses(argc, argv);
        return 0;
    }
    init_w(24, 80);
    mouse_init();
    ncreate_w(5, 5, 4, 30, &handle);
    w = find_w(&handle);
    /* other was given to no window, so find_w must answer NULL for it, although it starts at the
       same 0 as handle. Either failure ends the program with 3. */
    if (w == NULL || find_w(&other) != NULL) return 3;
    loadvect(w);
    /* The two tables have different bases: a key code less 256 indexes key_names, while scan_keys
       is indexed by the code less 257. */
    printf("keys %s %s %d\n", key_names[K_CR - 256], key_name(K_F1), scan_keys[K_ESC - 257]);

    strcpy(path, ".");
    n = full_path(path);
    /* Prints just the first character, because the rest of the path depends on the directory the
       program is run in. */
    printf("full_path %d %c\n", n, path[0]);

    n = get2dig(&p);
    /* p is passed by address so that each call can go on from where the last one stopped. With 12
       from the first call and 34 from the second, n becomes 12 * 100 + 34 = 1234. */
    n = n * 100 + get2dig(&p);
    /* A third call shows what comes back once the four digits are used up, and printing digits
       shows whether the text itself was changed. */
    printf("get2dig %d %d %s\n", n, get2dig(&p), digits);

    key = input_wx(&field, K_ESC, 0);
    /* The windows are ended before the result is printed, so the line is written after the screen
       work is over. */
    end_w(1);
    printf("field %d %d %s %d\n", key, ichar, value, posted);
    return 0;
}
