// A field's value shown for display: fmt_text formats it, disp_field draws it.
#include "field.h"
#include "runtime/fields/field_state.h"
#include "runtime/fields/field_view.h"
#include "runtime/fields/picture.h"

#include <cstring>

extern "C" {

char *fmt_text(FIELD *field)
{
    // The mode stays 1 after the call, also for a null field; text_input sets it back to 0 before
    // it edits.
    fields::engine().display_mode = 1;
    if (field == nullptr) {
        fields::display_buffer()[0] = '\0';
        return fields::display_buffer();
    }
    const auto picture = fields::prepare(*field);
    return merge_mask(field, picture.text.c_str());
}

void disp_field(FIELD *field, int attr)
{
    if (field == nullptr) return;
    // text points into the shared buffer, so it has to be drawn before another field is formatted.
    const char *text = fmt_text(field);
    ndispb_w(field->frow, field->fcol, attr, fields::view_cells(static_cast<int>(std::strlen(text))), text);
    cursor_w(field->frow, field->fcol);
}

}
