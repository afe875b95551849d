#ifndef WEXLO_LL_H
#define WEXLO_LL_H
#ifdef __cplusplus
extern "C" {
#endif

#ifdef __cplusplus
}
#endif
#endif
