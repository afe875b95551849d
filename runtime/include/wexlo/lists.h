#ifndef WEXLO_LISTS_H
#define WEXLO_LISTS_H
#ifdef __cplusplus
extern "C" {
#endif

#ifdef __cplusplus
}
#endif
#endif
