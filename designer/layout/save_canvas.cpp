// Writing the layout text file from the page work file. The new file is made
// whole under a temporary name and then takes the old one's place: a failure
// on the way leaves the old layout text file as it was, and the new file
// holds exactly the bytes written, however long the old one was.
#include "designer/layout/layout_messages.h"
#include "designer/layout/layout_names.h"
#include "designer/layout/layout_text.h"
#include "model/canvas/canvas.h"
#include "model/canvas/page_store.h"
#include "runtime/platform/dos_files.h"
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
    if (!platform::file_handle(platform::create_temp(temp))) return not_saved(text);
    if (env_compress) {
        if (!pack_into(temp)) {
            platform::unlink(temp);
            return -1;
        }
    } else if (copy_file(temp.c_str(), pstore.work_path.c_str()) != 0) {
        platform::unlink(temp);
        return not_saved(text);
    }
    // In one step: there is never a moment without a layout text file.
    if (platform::replace_file(temp, text) != 0) {
        platform::unlink(temp);
        return not_saved(text);
    }
    cnv.page = 0;
    load_page();
    return 0;
}
