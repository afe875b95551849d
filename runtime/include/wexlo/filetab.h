/* The file table: files of fixed-length records, read and written by record
 * number (record n at byte n x record length) or by byte offset. Any failed
 * or short seek, read or write ends the program with a message. */
#ifndef WEXLO_FILETAB_H
#define WEXLO_FILETAB_H
#ifdef __cplusplus
extern "C" {
#endif

/* Opens name read-write; modes 2 and 5 create a missing file (an existing one
 * is never truncated), every other mode needs an existing file. Returns the
 * handle, also stored in *fd; a negative value when the file did not open. */
int openf(const char *name, int mode, int reclen, int *fd);
void closef(int handle);
void closeall(void);

int get_rec(int handle, int n, void *buffer);
int put_rec(int handle, int n, const void *buffer);
int abs_get_rec(int handle, long offset, int len, void *buffer);
int abs_put_rec(int handle, long offset, int len, const void *buffer);
long sizef(int handle);

/* Lock kinds: 2 write, 1 read, 0 release. Always granted: returns 0. */
int lock_rec(int handle, int n, int kind);

#ifdef __cplusplus
}
#endif
#endif
