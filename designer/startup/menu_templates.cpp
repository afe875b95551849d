// The menu templates and their pruning into the live menus.
#include "designer/startup/menu_templates.h"
#include "model/kind/designer_kind.h"

#include <array>
#include <cstring>
#include <vector>

namespace designer {

namespace {

// A template entry: the label, its help number and the template pull-down it opens.
struct tmpl_entry {
    const char *label;
    short help;
    int submenu;      // index into the pull-down templates, -1 none
};

enum pull_template {
    t_file, t_design, t_sort, t_load, t_import, t_export, t_fe_data, t_fe_generate, t_fe_compile,
    t_fe_options, t_generate, t_count
};

constexpr tmpl_entry bar_tmpl[bar_count] = {
    {" File ", 19, t_file},       {" Maintenance ", 56, -1}, {" Compute ", 57, -1},
    {" Design ", 59, t_design},   {" Document ", 60, -1},    {" Sort ", 61, t_sort},
    {" Load ", 62, t_load},       {" Keys ", 63, -1},        {" conditionS ", 64, -1},
    {" meNu ", 65, -1},           {" eXtras ", 66, -1},      {" Generate ", 67, t_generate},
    {" cLear ", 66, -1},          {" Data ", 1, t_fe_data},  {" Generate ", 3, t_fe_generate},
    {" Compile ", 5, t_fe_compile}, {" Options ", 8, t_fe_options},
};

constexpr tmpl_entry file_tmpl[file_count] = {
    {"Open ...    ", 41, -1}, {"New ...     ", 42, -1}, {"Save        ", 43, -1},
    {"save As ... ", 44, -1}, {"Copy ...    ", 45, -1}, {"Rename ...  ", 46, -1},
    {"Delete ...  ", 47, -1}, {"Header ...  ", 48, -1}, {"Import ...  ", 49, t_import},
    {"Export ...  ", 50, t_export}, {"sheLl       ", 51, -1}, {"eXit        ", 52, -1},
    {"About", 20, -1},        {"Info ", 20, -1},        {"Shell", 20, -1},
    {"eXit ", 20, -1},
};

constexpr tmpl_entry design_tmpl[design_count] = {{"Report      ", 53, -1}, {"Screen      ", 54, -1}};
constexpr tmpl_entry generate_tmpl[generate_count] = {{"C Code  ", 2, -1}, {"Document", 2, -1}};

// The pull-downs no designer writes a hook for: their size is all they need,
// since an entry without a hook is never shown.
constexpr int unused_sizes[t_count] = {0, 0, 5, 6, 8, 3, 2, 4, 6, 2, 0};

// Which bar entry each pull-down template hangs from, walked in this order
// after the File pull-down.
constexpr std::array<std::pair<int, int>, 8> pull_order = {{
    {t_sort, bar_sort}, {t_load, bar_load}, {t_design, bar_design}, {t_fe_data, bar_fe_data},
    {t_fe_generate, bar_fe_generate}, {t_fe_compile, bar_fe_compile}, {t_fe_options, bar_fe_options},
    {t_generate, bar_generate},
}};

struct menus {
    std::vector<menu_item> bar, file, design, generate;
    std::array<std::vector<menu_item>, t_count> unused;
};

menus &live()
{
    static menus m;
    return m;
}

menu_item terminator(short col)
{
    menu_item t{};
    t.row = 1;           // the attribute of the entries: NORMAL
    t.col = 2;           // and of the current entry: REVVID
    (void)col;
    return t;
}

// Copies the kept entries of one pull-down template; true when any was kept.
// gaps: entry indexes after which a blank row follows once an entry was kept.
bool walk_pull(const tmpl_entry *tmpl, command *hook, int n, short col, std::vector<menu_item> &out,
               const std::vector<int> &gaps, int first_row)
{
    out.clear();
    short row = static_cast<short>(first_row);
    for (int i = 0; i < n; ++i) {
        command h = hook ? hook[i] : nullptr;
        // Only a command keeps a pull-down entry here: no template pull-down
        // has pull-downs of its own that a designer opens.
        if (h != nullptr && h != menu_stub) {
            menu_item e{};
            e.row = row++;
            e.col = col;
            e.label = const_cast<char *>(tmpl[i].label);
            e.action = h;
            e.help = tmpl[i].help;
            out.push_back(e);
        }
        for (int g : gaps)
            if (g == i && !out.empty()) ++row;
    }
    const bool kept = !out.empty();
    out.push_back(terminator(col));
    return kept;
}

}

extern "C" void menu_stub(void) {}

menu_hooks &hooks()
{
    static menu_hooks h{};
    return h;
}

menu_item *live_bar() { return live().bar.data(); }
menu_item *live_file() { return live().file.data(); }
menu_item *live_design() { return live().design.data(); }
menu_item *live_generate() { return live().generate.data(); }

void prune_menus()
{
    auto &m = live();
    auto &h = hooks();
    std::array<menu_item *, bar_count> sub{};   // the live pull-down of each bar entry

    // The File pull-down, with its group gaps.
    if (walk_pull(file_tmpl, h.file, file_count, 2, m.file, {file_save_as, file_delete, file_export, file_exit}, 4))
        sub[bar_file] = m.file.data();

    // The other pull-downs; one that keeps an entry makes its bar entry open it.
    for (auto [t, b] : pull_order) {
        std::vector<menu_item> *out = &m.unused[t];
        const tmpl_entry *tmpl = nullptr;
        command *hk = nullptr;
        int n = unused_sizes[t];
        if (t == t_design) {
            out = &m.design;
            tmpl = design_tmpl;
            hk = h.design;
            n = design_count;
        } else if (t == t_generate) {
            out = &m.generate;
            tmpl = generate_tmpl;
            hk = h.generate;
            n = generate_count;
        }
        bool kept = tmpl != nullptr && walk_pull(tmpl, hk, n, 2, *out, {}, 4);
        if (!kept) out->assign(1, terminator(2));
        if (kept) {
            sub[b] = out->data();
            h.bar[b] = menu_stub;
        }
    }

    // The bar: a stub opens its pull-down (dropped when it kept nothing), any
    // other hook runs as a command.
    m.bar.clear();
    short col = 1;
    for (int i = 0; i < bar_count; ++i) {
        command hk = h.bar[i];
        if (hk == nullptr) continue;
        if (hk == menu_stub && sub[i] == nullptr) continue;
        menu_item e{};
        e.row = 2;
        e.col = col;
        e.label = const_cast<char *>(bar_tmpl[i].label);
        e.help = static_cast<short>(i == bar_design ? kind().design_help : bar_tmpl[i].help);
        if (hk == menu_stub) {
            e.submenu = sub[i];
            // A later bar entry's pull-down stands one column to its right.
            if (col > 1)
                for (menu_item *p = sub[i]; p->label != nullptr; ++p) p->col = static_cast<short>(col + 1);
        } else {
            e.action = hk;
        }
        m.bar.push_back(e);
        col = static_cast<short>(col + std::strlen(bar_tmpl[i].label) + 1);
    }
    m.bar.push_back(terminator(1));
}

void build_menus()
{
    prune_menus();
    bar_menu(live_bar(), 0, 0);
}

}
