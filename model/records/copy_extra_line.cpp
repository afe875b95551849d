// Extra lines as pseudo elements of the painter's work list.
#include "model/records/elemrec.h"
#include "model/records/text_field.h"

void copy_extra_line(elemrec &pseudo, const extra_line &line)
{
    set_text(pseudo.prompt, text(line.description));
    pseudo.place = line.place;
}
