// The output devices to choose from: the file device and the ports of the
// BIOS port table.
#include "runtime/platform/ports.h"
#include "wexlo.h"

#include <cstdio>
#include <cstdlib>

extern "C" {

int get_ports(unsigned int *words)
{
    const platform::port_words table = platform::bios_port_words();
    int present = 0;
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (words != nullptr) words[i] = table[i];
        if (table[i] != 0) ++present;
    }
    return present;
}

// The k-th parallel port listed shows its k-th letter in upper case, so that
// each has a letter of its own to be chosen by.
char **port_list(int count, const unsigned int *words)
{
    if (count < 0) count = 0;
    auto **list = static_cast<char **>(xalloc(static_cast<unsigned>(count + 1) * sizeof(char *)));
    for (int i = 0; i <= count; ++i) list[i] = static_cast<char *>(xalloc(5));
    std::snprintf(list[0], 5, "File");
    int next = 1;
    if (words == nullptr) return list;
    for (int n = 0; n < 4 && next <= count; ++n)
        if (words[n] != 0) std::snprintf(list[next++], 5, "com%d", n + 1);
    int parallel = 0;
    for (int n = 0; n < 3 && next <= count; ++n) {
        if (words[4 + n] == 0) continue;
        char *name = list[next++];
        std::snprintf(name, 5, "lpt%d", n + 1);
        name[parallel] = static_cast<char>(name[parallel] - 'a' + 'A');
        ++parallel;
    }
    return list;
}

void free_port_list(int count, char **list)
{
    if (list == nullptr) return;
    for (int i = 0; i <= count; ++i) std::free(list[i]);
    std::free(list);
}

}
