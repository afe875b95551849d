// The menu options of list 17 and the extras of list 15.
#include "designer/document/doc_lists.h"
#include "designer/document/doc_page.h"
#include "designer/document/doc_state.h"
#include "model/records/elemrec.h"
#include "model/records/lst_no.h"
#include "model/records/pflags.h"
#include "model/records/text_field.h"
#include "screen/document/screen_doc.h"
#include "wexlo.h"

#include <string>

namespace screen {

namespace {

using designer::doc;

std::string str(std::string_view s) { return std::string(s); }

void doc_opts_head()
{
    designer::doc_heading();
    xdisp_p(4, 2, P_NORMAL, "Menu Options");
    designer::doc_rule(10);
    xdisp_p(11, 1, P_NORMAL, "Menu Option");
    xdisp_p(12, 1, P_NORMAL, "Prompt");
    xdisp_p(11, 20, P_NORMAL, "Key         Action          Prompt");
    xdisp_p(12, 20, P_NORMAL, "                            Row,Col");
    xdisp_p(12, 65, P_NORMAL, "Attributes");
    designer::doc_rule(13);
    designer::doc_attr_legend();
    doc.row = 15;
}

// Gives doc_extras_head its title, because each_used takes a heading function without arguments.
void screen_extras_head() { doc_extras_head("Screen Extras"); }

// The Used items of list, each after the page-break check; whether any.
template <typename F>
bool each_used(int list, void (*head)(), F f)
{
    // The heading is drawn even for an empty list, so the caller's message about missing entries
    // has a page to stand on. It also sets doc.row to 15, where the first entry goes.
    head();
    bool any = false;
    if (!designer::list_has_entries(list)) return false;
    sel_lst(list);
    for (const lst_node *n = lst_tab[cur_lst].head; n; n = n->next) {
        const auto *e = static_cast<const elemrec *>(n->data);
        // The callback has two uses: with false it only says whether the item is wanted, with true
        // it prints it. A callback must not print on the first call, since the page break has not
        // been checked yet.
        if (e == nullptr || !(e->pflags & PF_USED) || !f(*e, false)) continue;
        // The check comes after the item has been accepted, so skipped items at the end of a list
        // do not start a page with nothing on it.
        if (designer::doc_list_full()) head();
        any = true;
        f(*e, true);
        // An entry fills two rows and a blank one follows, so entries stand on rows 15, 18, 21 and
        // so on. The callbacks leave doc.row alone.
        doc.row += 3;
    }
    return any;
}

}

void doc_menu_opts()
{
    const bool any = each_used(lst_no::menu_items, doc_opts_head, [](const elemrec &e, bool print) {
        // The popup entries are the popup screens' own, not options of the menu.
        if (!print) return !str(text(e.name)).starts_with("Popup");
        const int r = doc.row;
        xdisp_p(r, 2, P_NORMAL, str(text(e.name)).c_str());
        xdisp_p(r + 1, 2, P_NORMAL, str(text(e.prompt)).c_str());
        const char *key = key_name(e.key_code);
        // An unnamed key code leaves the key column blank instead of passing a null pointer on.
        xdisp_p(r, 20, P_NORMAL, key != nullptr ? key : "");
        xdisp_p(r, 33, P_NORMAL, str(text(e.function)).c_str());
        disp_p(r, 47, P_NORMAL, "(%3d,%3d)", e.place.prompt_row, e.place.prompt_col);
        disp_p(r, 68, P_NORMAL, "%2d", e.place.prompt_attr);
        return true;
    });
    // Row 15 is free here, because no entry was printed below the heading.
    if (!any) xdisp_p(15, 24, P_NORMAL, "No Menu Options Defined For This Screen");
    designer::doc_eject();
}

void doc_extras()
{
    const bool any = each_used(lst_no::extras, screen_extras_head, [](const elemrec &e, bool print) {
        // Extras have no filter of their own, so the asking call returns true without printing and
        // each Used item is taken.
        if (print) doc_extra_entry(e);
        return true;
    });
    if (!any) xdisp_p(15, 24, P_NORMAL, "No Extras Defined For This Screen");
    designer::doc_eject();
}

void doc_extras_head(const char *title)
{
    designer::doc_heading();
    xdisp_p(4, 2, P_NORMAL, title);
    designer::doc_rule(10);
    xdisp_p(11, 1, P_NORMAL, "Extra Field");
    xdisp_p(12, 1, P_NORMAL, "Prompt");
    xdisp_p(11, 20, P_NORMAL, "Display Prompt");
    xdisp_p(12, 20, P_NORMAL, "  Row,Col");
    xdisp_p(11, 38, P_NORMAL, "Format Mask");
    xdisp_p(11, 54, P_NORMAL, "Display Mask");
    xdisp_p(12, 54, P_NORMAL, "  Row,Col");
    xdisp_p(11, 70, P_NORMAL, "Attributes");
    xdisp_p(12, 70, P_NORMAL, "Field/Mask");
    designer::doc_rule(13);
    designer::doc_attr_legend();
    // The first entry row, two below the rule; each_used counts on the heading to set it again for
    // each new page.
    doc.row = 15;
}

// Reads doc.row without moving it, so the caller must step on to the next entry, as each_used does
// with three rows.
void doc_extra_entry(const elemrec &e)
{
    const int r = doc.row;
    const placement &p = e.place;
    xdisp_p(r, 1, P_NORMAL, str(text(e.name)).c_str());
    xdisp_p(r + 1, 1, P_NORMAL, str(text(e.prompt)).c_str());
    disp_p(r, 21, P_NORMAL, "(%3d,%3d)", p.prompt_row, p.prompt_col);
    xdisp_p(r, 39, P_NORMAL, str(text(e.mask)).c_str());
    disp_p(r, 55, P_NORMAL, "(%3d,%3d)", p.field_row, p.field_col);
    // The prompt's attribute comes first here and the field's second, the reverse of
    // doc_position_entry.
    disp_p(r, 71, P_NORMAL, "%2d", p.prompt_attr);
    disp_p(r, 76, P_NORMAL, "%2d", p.field_attr);
}

}
