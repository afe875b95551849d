/* Directory lists and file pickers: reading a directory as DOS shows it,
 * choosing files in popup pickers, absolute paths and checks of file names. */
#ifndef WEXLO_FILEPICK_H
#define WEXLO_FILEPICK_H
#ifdef __cplusplus
extern "C" {
#endif

/* The element of a directory list (an ll list, element size 16). */
typedef struct dir_entry {
    char name[14];   /* name, dot and extension, upper case */
    short kind;      /* 1 a file, 2 a directory */
} dir_entry;

/* One reading of a directory. */
typedef struct dir_scan dir_scan;

dir_scan *dir_open(const char *directory);
/* The next file or subdirectory of the directory that matches pattern (DOS
 * wildcards; the first call's pattern holds for the whole reading), or NULL
 * when there are no more or the directory cannot be read. The name stays
 * valid until the next call. */
const char *dir_next(dir_scan *scan, const char *pattern);
void dir_close(dir_scan *scan);

/* The entries of directory that match pattern and whose kind is in kinds
 * (1 files, 2 directories, 3 both) as an ll list of dir_entry, files before
 * directories, each by name; an entry that cannot be examined is left out.
 * -1 when no ll handle is free. */
int scan_dir(const char *directory, const char *pattern, int kinds);

/* 1 when name matches pattern: "?" one character, "*" any run, "[set]" and
 * "[^set]" one character in or not in the set; an unclosed "[" is a plain
 * character; other characters match themselves, case counting. */
int match_name(const char *name, const char *pattern);

/* A popup picker over the files of directory that match pattern; the chosen
 * base name, lower case, goes into out (at least 9 bytes). 0 chosen, 3 Esc or
 * nothing to choose ("No Entries Found!"), 1 when no list could be made. */
int pick_file(int row, int col, int height, const char *directory, const char *pattern, char *out, int help);

/* One chosen name of pick_files; each node comes from xalloc and is freed
 * with free. */
typedef struct pick_name {
    char name[12];
    struct pick_name *next;
} pick_name;

/* The picker with multiple choice: the chosen base names, lower case, in the
 * directory's order; NULL when none. */
pick_name *pick_files(int row, int col, int height, const char *directory, const char *pattern, int help);

/* The name without its extension; one static copy, overwritten by each call. */
const char *base_name(const char *name);

/* The next file (not a directory) of directory whose name without extension
 * is base, in any case, as its name with extension (upper case); NULL at the
 * end, which ends the search. A call for another directory or base starts a
 * new search; find_base(NULL, NULL) ends a search in progress, so that the
 * next call starts afresh. */
const char *find_base(const char *directory, const char *base);

/* A category (Screens, Reports, Menus, Batch) and then a file of it; the base
 * name into out (at least 9 bytes). Nonzero when a name was chosen. */
int pick_design(int row, int col, const char *title, int help1, int help2, char *out);

/* The size of the path buffer that full_path works in. */
#define FULL_PATH_MAX 256

/* path made absolute in place: a leading "." or ".." starts from the current
 * directory, "." and ".." parts are resolved, doubled and trailing separators
 * dropped; other relative paths stay relative. The case is kept. path must
 * hold FULL_PATH_MAX bytes. Returns 0, or -1 (path unchanged) when the result
 * needs more than FULL_PATH_MAX bytes. */
int full_path(char *path);
/* The same for a path buffer of size bytes. */
int full_path_n(char *path, int size);

/* 1 when no screen, report, batch or menu definition has the name; otherwise
 * a message box and 0. */
int name_exists(const char *name);
/* Yes/No questions; 1 for Yes. */
int ask_create(const char *kind, int help);
int ask_not_found(const char *name, const char *kind, int help);
/* 1 when name is a letter followed by letters, digits, "." and "_" only;
 * otherwise the message box "Bad file name" and 0. */
int file_name_ok(const char *name);

#ifdef __cplusplus
}
#endif
#endif
