// Extra lines as pseudo elements of the painter's work list.
#include "records/elemrec.h"
#include "records/text_field.h"

void copy_extra_line(elemrec &pseudo, const extra_line &line)
{
    set_text(pseudo.prompt, text(line.description));
    pseudo.place = line.place;
}
