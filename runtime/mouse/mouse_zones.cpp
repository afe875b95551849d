// Mouse zones: screen rectangles that stand for a key or a choice, grouped in
// levels, one level per open dialog.
#include "wexlo.h"
#include "runtime/mouse/mouse_state.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// Both corners belong to the rectangle and are stored as bytes, so coordinates must fit 0 to 255.
// The flag has_name keeps a null name apart from an empty one.
struct mouseobj {
    int level = 0;
    int key = 0;
    int value = 0;
    unsigned char r1 = 0, c1 = 0, r2 = 0, c2 = 0;
    bool has_name = false;
    std::string name;
};

// In the order added; the first zone is the empty one no position hits.
std::vector<std::unique_ptr<mouseobj>> &zones()
{
    static std::vector<std::unique_ptr<mouseobj>> z;
    return z;
}

// Zones below this level are passed over by mouse_click.
int min_level = 0;
// Borrowed from zones(), which owns the object; its address holds while the vector grows, but
// erasing must go through erase_zones.
const mouseobj *last_clicked = nullptr;
// A zone of a lower dialog that acted on a press: its release must not act again.
const mouseobj *acted_on_press = nullptr;

bool same_name(const mouseobj &z, const char *name)
{
    if (name == nullptr) return !z.has_name;
    return z.has_name && z.name == name;
}

// Removes zones [from, to), forgetting them wherever they are remembered.
void erase_zones(std::size_t from, std::size_t to)
{
    // The remembered pointers are cleared before the objects die; otherwise a new zone at the same
    // address could pass for the old one.
    auto &z = zones();
    for (std::size_t i = from; i < to; ++i) {
        if (z[i].get() == last_clicked) last_clicked = nullptr;
        if (z[i].get() == acted_on_press) acted_on_press = nullptr;
    }
    z.erase(z.begin() + static_cast<long>(from), z.begin() + static_cast<long>(to));
}

// Gives the list's size when nothing matches, which callers use as an empty range.
std::size_t first_of_level(int level, bool at_least)
{
    auto &z = zones();
    std::size_t i = 0;
    while (i < z.size() && !(at_least ? z[i]->level >= level : z[i]->level == level)) ++i;
    return i;
}

}

extern "C" {

int mouse_level = 0;

// Returns 1 only when a zone was added. A zone with the same rectangle, level and name is not
// added twice, and the one already there keeps its key and value even if the new ones differ.
int mouse_add_object(int r1, int c1, int r2, int c2, int key, int value, const char *name)
{
    if (!wexlo::mouse().present) return 0;
    auto &z = zones();
    if (z.empty()) z.push_back(std::make_unique<mouseobj>());
    for (const auto &o : z) {
        if (o->r1 == r1 && o->c1 == c1 && o->r2 == r2 && o->c2 == c2 && o->level == mouse_level && same_name(*o, name))
            return 0;
    }
    auto o = std::make_unique<mouseobj>();
    o->r1 = static_cast<unsigned char>(r1);
    o->c1 = static_cast<unsigned char>(c1);
    o->r2 = static_cast<unsigned char>(r2);
    o->c2 = static_cast<unsigned char>(c2);
    o->key = key;
    o->value = value;
    o->level = mouse_level;
    if (name != nullptr) {
        o->has_name = true;
        o->name = name;
    }
    z.push_back(std::move(o));
    return 1;
}

// Everything from the level's first zone to the end of the list goes, including zones of higher
// levels added later. The minimum level falls back to 0, so that the zones underneath answer
// again.
void mouse_delete_level(int level)
{
    auto &z = zones();
    const std::size_t i = first_of_level(level, false);
    if (i == z.size()) return;
    erase_zones(i, z.size());
    min_level = 0;
}

// With 25 screen rows and zones of this level in rows 5, 6, 25 and 7, in that order, only the one
// in row 25 survives.
void mouse_clear_level(void)
{
    auto &z = zones();
    std::size_t i = first_of_level(mouse_level, false);
    std::size_t j = i;
    while (j < z.size() && z[j]->r1 != w_nrows) ++j;
    erase_zones(i, j);
    // Keep the key-line zones of this level that follow, drop everything after them.
    std::size_t k = i;
    while (k < z.size() && z[k]->r1 == w_nrows && z[k]->level == mouse_level) ++k;
    erase_zones(k, z.size());
}

// Removes just the first unbroken run of key-line zones that starts at the current level or above;
// the run ends at the first zone in another row.
void mouse_clear_keyline(void)
{
    auto &z = zones();
    std::size_t i = 0;
    while (i < z.size() && !(z[i]->level >= mouse_level && z[i]->r1 == w_nrows)) ++i;
    std::size_t j = i;
    while (j < z.size() && z[j]->r1 == w_nrows) ++j;
    erase_zones(i, j);
}

// Removes the first match only, and the search ends where the level's unbroken run of zones ends.
void mouse_delete_object(int key, int value, const char *name)
{
    auto &z = zones();
    for (std::size_t i = first_of_level(mouse_level, false); i < z.size() && z[i]->level == mouse_level; ++i) {
        if (z[i]->key == key && z[i]->value == value && same_name(*z[i], name)) {
            erase_zones(i, i + 1);
            return;
        }
    }
}

// The zone is found by its old top-left corner and name, and keeps its size: (5, 10) to (7, 20)
// moved to (8, 12) ends at (10, 22).
void mouse_move_object(int r1, int c1, int new_r1, int new_c1, const char *name)
{
    auto &z = zones();
    for (std::size_t i = first_of_level(mouse_level, false); i < z.size() && z[i]->level == mouse_level; ++i) {
        mouseobj &o = *z[i];
        if (o.r1 == r1 && o.c1 == c1 && same_name(o, name)) {
            const int h = o.r2 - o.r1, w = o.c2 - o.c1;
            o.r1 = static_cast<unsigned char>(new_r1);
            o.c1 = static_cast<unsigned char>(new_c1);
            o.r2 = static_cast<unsigned char>(new_r1 + h);
            o.c2 = static_cast<unsigned char>(new_c1 + w);
            return;
        }
    }
}

void mouse_min_level(int level) { min_level = level; }

int mouse_click(int *value, int event)
{
    if (!wexlo::mouse().present) return 0;
    auto &z = zones();
    // The search does not stop at a match, so where zones overlap the one added last wins.
    const mouseobj *hit = nullptr;
    for (const auto &o : z) {
        if (o->level >= min_level && mouse_row >= o->r1 && mouse_row <= o->r2 && mouse_col >= o->c1 &&
            mouse_col <= o->c2)
            hit = o.get();
    }
    if (hit == nullptr) return 0;
    if (event == M_RELEASE && hit == acted_on_press) {
        acted_on_press = nullptr;
        return 0;
    }
    if (event == M_RELEASE) acted_on_press = nullptr;
    // A second event in a row on the same zone of another level is dropped, so its key is not
    // pushed twice.
    if (hit == last_clicked && hit->level != mouse_level) return 0;
    last_clicked = hit;
    if (hit->level == mouse_level) {
        // A negative value marks a zone that leaves the caller's choice untouched.
        if (hit->value >= 0) *value = hit->value;
    } else {
        *value = 0;
    }
    // On the current level a press only selects; the zone's key is pushed by the release.
    if (hit->level == mouse_level && event != M_RELEASE) return 1;
    if (hit->level < mouse_level) {
        // One escape for each level in between: a hit on level 1 while level 3 is open pushes two,
        // and then the zone's own key.
        for (int i = hit->level; i < mouse_level; ++i) push_key(K_ESC);
        if (event != M_RELEASE) acted_on_press = hit;
    }
    if (hit->key != 0) push_key(hit->key);
    return 1;
}

}
