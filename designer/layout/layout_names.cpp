/*
 * Reduces names to their base part and builds the layout file paths from them, so a directory in a
 * stored name never reaches dir_path.
 */
#include "designer/layout/layout_names.h"
#include "wexlo.h"

#include <algorithm>
#include <cstring>

std::string base_name(std::string_view name)
{
    const std::size_t cut = name.find_last_of("/\\");
    if (cut != std::string_view::npos) name.remove_prefix(cut + 1);
    if (name == "." || name == "..") return {};
    return std::string(name);
}

std::string text_path(layout_def &ld)
{
    auto &field = ld.hdr->text_file;
    // strnlen stops at the field's size, so a name filling it without a terminator is not overrun.
    std::string base = base_name(std::string_view(field.data(), strnlen(field.data(), field.size())));
    if (base.empty()) {
        // One character fewer than the field leaves room for the closing null.
        base = base_name(ld.def_name).substr(0, field.size() - 1);
        field.fill('\0');
        std::copy(base.begin(), base.end(), field.begin());
    }
    return dir_path((base + ld.kind->text_ext).c_str(), ld.kind->dir_kind);
}

std::string work_path(const layout_def &ld)
{
    return dir_path(base_name(ld.work_name).c_str(), ld.kind->dir_kind);
}

std::string temp_template(int dir_kind)
{
    return dir_path("tmXXXXXX", dir_kind);
}
