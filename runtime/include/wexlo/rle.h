/* Run-length packing of layout text files. A packed file is the bytes 'R',
 * 'L', 'E', 0 and then (value, count) byte pairs; no run crosses a block of the
 * caller's block length. All handles are file-table handles. */
#ifndef WEXLO_RLE_H
#define WEXLO_RLE_H
#ifdef __cplusplus
extern "C" {
#endif

/* Packs file in (record length blklen) into file out (record length 2);
 * buffer holds at least blklen + 1 bytes. Bytes written, or -1 for an empty
 * source. */
int rle_pack(int out, int in, void *buffer, int blklen);
/* Expands file in (record length 2) into file out (record length blklen):
 * 1 done, -2 empty input, -1 not a packed file ("File NOT Compressed"). */
int rle_unpack(int in, int out, int blklen);
/* For a file that must be plain: 0 empty, -1 packed ("File IS Compressed !"),
 * 1 plain. */
int rle_check(int handle);

#ifdef __cplusplus
}
#endif
#endif
