/* Last-resort exit and the allocator every part uses. */
#ifndef WEXLO_FATAL_H
#define WEXLO_FATAL_H
#ifdef __cplusplus
extern "C" {
#endif

void fatal(const char *format, ...)
#ifdef __GNUC__
    __attribute__((noreturn, format(printf, 1, 2)))
#endif
    ;
void *xalloc(unsigned int n);
long mem_left(void);

#ifdef __cplusplus
}
#endif
#endif
