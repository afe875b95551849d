/*
 * Builds the port names once from the port table and frees them with the object.
 */
#include "designer/document/device_list.h"
#include "wexlo.h"

namespace designer {

device_list::device_list()
{
    unsigned int words[7] = {};
    count_ = get_ports(words);
    names_ = port_list(count_, words);
}

device_list::~device_list() { free_port_list(count_, names_); }

}
