/* field.h: data-entry fields of the run-time library, for the suite's programs
 * and the menu programs the generator writes. C linkage; gnu89 C and C++. */
#ifndef FIELD_H
#define FIELD_H

#include "wexlo.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The last key read by input_wx, choice_bar, pick_list and input_yesno. */
extern short ichar;

#ifdef __cplusplus
}
#endif
#endif
