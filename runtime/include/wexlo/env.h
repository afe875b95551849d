/* The environment file tavik.env: user settings, key-label words and the
 * configured directories. */
#ifndef WEXLO_ENV_H
#define WEXLO_ENV_H
#ifdef __cplusplus
extern "C" {
#endif

/* Program name of the external editor, at most 10 characters; empty for none. */
extern char editorname[];

/* The key-label words, at most 10 characters each. A program may define any of
 * them itself (char accept_prompt[] = "Accept";); the library then shows its
 * text and never writes to it. */
extern char accept_prompt[];
extern char cancel_prompt[];
extern char exit_prompt[];
extern char help_prompt[];
extern char menu_prompt[];
extern char no_prompt[];
extern char ok_prompt[];
extern char popup_prompt[];
extern char select_prompt[];
extern char toggle_prompt[];
extern char yes_prompt[];
extern char res_prompt[];
extern char move_prompt[];
extern char choice_prompt[];
extern char scroll_prompt[];
extern char rescan_prompt[];
extern char invoke_prompt[];
extern char cont_prompt[];

/* The menu generator's ten option words, and 1 when layout text files are
 * written RLE-compressed. */
extern int env_opts[10];
extern int env_compress;

void read_env(void);
void write_env(void);

/* The path of a file in the configured directory of kind (0 records, 1 screens,
 * 2 reports, 3 menus, 4 batches, 5 and 6 source, 7 the current directory,
 * 8 executables): the directory, '\' and the part of name after its last '\';
 * the bare directory when name is NULL or empty. One result, overwritten by
 * the next call. */
const char *dir_path(const char *name, int kind);
/* The character after the last '\' of path, or path itself. */
const char *file_part(const char *path);

#ifdef __cplusplus
}
#endif
#endif
