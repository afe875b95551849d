// The one canvas of the program, with the values every program starts from.
#include "model/canvas/canvas.h"

canvas cnv;
