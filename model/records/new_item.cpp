// The element record constructor every list generator, the computes editor and
// the import make their records with.
#include "model/records/elemrec.h"
#include "wexlo.h"

#include <type_traits>

// Zero-filled bytes from the allocator are a valid empty record, and free()
// releases it: the record must stay plain data.
static_assert(std::is_trivially_default_constructible_v<elemrec> &&
              std::is_trivially_copyable_v<elemrec>);

elemrec *new_item(int list)
{
    auto *r = static_cast<elemrec *>(xalloc(sizeof(elemrec)));
    r->list_no = static_cast<std::int16_t>(list);
    return r;
}
