#ifndef WEXLO_FILETAB_H
#define WEXLO_FILETAB_H
#ifdef __cplusplus
extern "C" {
#endif

#ifdef __cplusplus
}
#endif
#endif
