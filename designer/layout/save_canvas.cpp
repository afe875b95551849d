// Writing the layout text file from the page work file. The new file is made
// whole under a temporary name and then takes the old one's place: a failure
// on the way leaves the old layout text file as it was, and the new file
// holds exactly the bytes written, however long the old one was.
#include "layout/file_copy.h"
#include "layout/layout_messages.h"
#include "layout/layout_names.h"
#include "layout/layout_text.h"
#include "canvas/canvas.h"
#include "canvas/page_store.h"
#include "platform/dos_files.h"
#include "wexlo.h"

#include <vector>

namespace {

int not_saved(const std::string &text)
{
    errmsg(layout_msg::not_saved, file_part(text.c_str()));
    return -1;
}

// The page work file packed into the temporary file; false after a message.
bool pack_into(const std::string &temp)
{
    int out = -1;
    openf(temp.c_str(), 1, 2, &out);
    int written = -1;
    if (out >= 0) {
        std::vector<unsigned char> buffer(static_cast<std::size_t>(cnv.plane_size) + 1);
        written = rle_pack(out, cnv.page_fd, buffer.data(), cnv.plane_size);
        closef(out);
    }
    if (written < 0) errmsg("%s", layout_msg::compression_failed);
    return written >= 0;
}

}

int save_canvas(layout_def &ld)
{
    const std::string text = text_path(ld);
    close_work();
    if (open_work_file() < 0) return not_saved(text);

    std::string temp = temp_template(ld.kind->dir_kind);
    platform::file_handle out(platform::create_temp(temp));
    if (!out) return not_saved(text);
    if (env_compress) {
        out.reset();
        if (!pack_into(temp)) {
            platform::unlink(temp);
            return -1;
        }
    } else {
        const bool copied = layout_files::copy_into(out.get(), pstore.work_path) == layout_files::copied;
        out.reset();
        if (!copied) {
            platform::unlink(temp);
            return not_saved(text);
        }
    }

    switch (layout_files::replace_file(temp, text)) {
    case layout_files::replaced:
        break;
    case layout_files::target_kept:
        platform::unlink(temp);
        return not_saved(text);
    case layout_files::target_gone:
        errmsg(layout_msg::kept_in, file_part(text.c_str()), temp.c_str());
        return -1;
    }
    cnv.page = 0;
    load_page();
    return 0;
}
