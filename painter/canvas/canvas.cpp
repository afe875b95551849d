// The one canvas of the program, with the values every program starts from.
#include "canvas/canvas.h"

canvas cnv;
