/* wexlo.h: the run-time library's interface for the suite's programs and for the
 * menu programs the generator writes. C linkage; compiles as gnu89 C and as C++. */
#ifndef WEXLO_H
#define WEXLO_H

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif
#include <stddef.h>   /* NULL: the end marker of chain and do_cmd is a null pointer */

#include "wexlo/fatal.h"
#include "wexlo/video.h"
#include "wexlo/window.h"
#include "wexlo/draw.h"
#include "wexlo/mouse.h"
#include "wexlo/msgbox.h"
#include "wexlo/help.h"
#include "wexlo/paths.h"
#include "wexlo/filetab.h"
#include "wexlo/chain.h"
#include "wexlo/env.h"
#include "wexlo/rle.h"
#include "wexlo/dates.h"
#include "wexlo/strutil.h"
#include "wexlo/lists.h"
#include "wexlo/listwin.h"
#include "wexlo/ll.h"
#include "wexlo/menus.h"
#include "wexlo/picklist.h"
#include "wexlo/filepick.h"
#include "wexlo/families.h"
#include "wexlo/db.h"
#include "wexlo/print.h"
#include "wexlo/bytes.h"
#include "wexlo/criterr.h"
#include "wexlo/names.h"
#include "wexlo/viewer.h"

#endif
