// A screen definition's layout as a temporary page work file, for the
// preview of a popup screen. The temporary file gets a name of its own, made
// exclusively, so that it can never be the designer's own page work file.
#include "designer/layout/layout_messages.h"
#include "designer/layout/layout_names.h"
#include "designer/layout/layout_text.h"
#include "model/canvas/canvas.h"
#include "model/canvas/page_file.h"
#include "runtime/platform/dos_files.h"
#include "wexlo.h"

namespace {

constexpr int screens_dir = 1;
constexpr int current_dir = 7;

struct preview {
    const layout_def &ld;
    std::string &temp;
    int fd = -1;

    int drop()
    {
        if (fd >= 0) closef(fd);
        platform::unlink(temp);
        return -1;
    }
    int leave()
    {
        drop();
        if (ld.quit_to_front != nullptr) ld.quit_to_front();
        return -1;
    }
    bool open_temp()
    {
        openf(temp.c_str(), 1, cnv.plane_size, &fd);
        return fd >= 0;
    }
};

}

int open_sxt(const layout_def &ld, const char *name, std::string &temp_path)
{
    const std::string base = base_name(name != nullptr ? name : "");
    if (base.empty()) return -1;
    const std::string sxt = dir_path((base + ".sxt").c_str(), screens_dir);

    temp_path = temp_template(current_dir);
    if (!platform::file_handle(platform::create_temp(temp_path))) {
        if (ld.quit_to_front != nullptr) ld.quit_to_front();
        return -1;
    }
    preview p{ld, temp_path};
    if (!env_compress) {
        // A missing layout copies nothing and leaves the file empty.
        copy_file(temp_path.c_str(), sxt.c_str());
        if (!p.open_temp()) return p.leave();
        const int plain = rle_check(p.fd);
        if (plain < 0) return p.leave();
        if (plain == 0) return p.drop();   // nothing designed yet
    } else {
        if (!p.open_temp()) return p.leave();
        int in = -1;
        openf(sxt.c_str(), 1, 2, &in);
        if (in < 0) return p.drop();
        const int unpacked = rle_unpack(in, p.fd, cnv.plane_size);
        closef(in);
        if (unpacked == -2) return p.drop();
        if (unpacked != 1) {
            errmsg("%s", layout_msg::decompression_failed);
            return p.leave();
        }
    }
    // The preview reads the first screen; a file without one is refused here.
    if (sizef(p.fd) < page_file::screens_size(1, cnv.rows, cnv.width)) {
        errmsg(layout_msg::too_short, file_part(sxt.c_str()));
        return p.drop();
    }
    return p.fd;
}
