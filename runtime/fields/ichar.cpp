// The key that ended the last field, choice bar or list: callers test it afterwards.
#include "field.h"

int ichar = 0;
