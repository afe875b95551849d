/* Copying and clearing blocks of bytes, as the generated menu programs call them. */
#ifndef WEXLO_BYTES_H
#define WEXLO_BYTES_H
#ifdef __cplusplus
extern "C" {
#endif

/* Copies count bytes of source to dest (the blocks may overlap). */
void bytecpy(void *dest, const void *source, int count);
/* Sets count bytes of buffer to 0. */
void zerorec(void *buffer, int count);

#ifdef __cplusplus
}
#endif
#endif
