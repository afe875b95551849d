/* Families of files: a program definition is every file of one base name in
 * a directory, whatever the extension; they are copied, renamed and deleted
 * together. */
#ifndef WEXLO_FAMILIES_H
#define WEXLO_FAMILIES_H
#ifdef __cplusplus
extern "C" {
#endif

/* The bytes of from into to (created when missing, else replaced wholly).
 * 0, or 1 when a file cannot be opened, a read or write fails or comes back
 * short, or both names are one file. */
int copy_file(const char *to, const char *from);

/* Every file of from_dir whose base name is from_base becomes the file of the
 * same extension under to_dir and to_base, copied (rename 0) or renamed
 * (rename 1). An existing target is reported and skipped when renaming, and
 * replaced only after a Yes when copying. 2 when no file has the base name,
 * 0 when all went through, else the first failure (1 also for a to_base that
 * is not a plain name). */
int copy_or_rename(const char *to_dir, const char *to_base, const char *from_dir, const char *from_base, int rename);
int copy_named(const char *to_dir, const char *to_base, const char *from_dir, const char *from_base);

/* The Copy and Rename dialogs over the files of directory that match pattern;
 * -1 when the directory list cannot be made, else 0. */
int copy_rename_dialog(int row, int col, const char *directory, const char *pattern, int rename, int help);
int copy_files(int row, int col, const char *directory, const char *pattern, int help);
int move_files(int row, int col, const char *directory, const char *pattern, int help);

/* Deletes every file of directory whose base name is base: 2 when there was
 * none, 0 when all went, else the failure of the first that did not (the
 * rest are left). */
int delete_files(const char *directory, const char *base);
/* The Delete dialog: the marked base names are deleted with all their files. */
void delete_dialog(int row, int col, const char *directory, const char *pattern, int help);

#ifdef __cplusplus
}
#endif
#endif
