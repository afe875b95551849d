#ifndef WEXLO_RLE_H
#define WEXLO_RLE_H
#ifdef __cplusplus
extern "C" {
#endif

#ifdef __cplusplus
}
#endif
#endif
