// Walking the element records of one of the 20 lists, in list order.
#pragma once
#include "model/records/elemrec.h"
#include "wexlo.h"

namespace designer {

template <typename F>
void each_elem(int list, F f)
{
    for (lst_node *n = lst_tab[list].head; n != nullptr; n = n->next)
        if (n->data != nullptr) f(*static_cast<elemrec *>(n->data));
}

}
