// The batch designer's painter table: its TEXT and ELEMENTS bars.
#pragma once
#include "painter/keybar/paint_kind.h"

extern const paint_kind batch_paint;
