#ifndef WEXLO_CHAIN_H
#define WEXLO_CHAIN_H
#ifdef __cplusplus
extern "C" {
#endif

#ifdef __cplusplus
}
#endif
#endif
