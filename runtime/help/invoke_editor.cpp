// invoke_editor: the message's text through the external editor and back.
#include "help/help_store.h"
#include "help/help_viewer.h"
#include "platform/dos_files.h"
#include "wexlo.h"

#include <string>

namespace help {

namespace {

constexpr int name_chars = 10;

// Asks for the editor's name; it goes straight into editorname.
void ask_editor_name()
{
    int handle = 0;
    ncreate_w(9, 30, 7, 20, &handle);
    frame_w(0, NORMAL);
    xdisp_w(2, 2, NORMAL, " Editor Selection ");
    underln_w(3, 1, NORMAL, 20);
    xdisp_w(5, 3, NORMAL, "Name: ");
    // The field, 10 characters at row 5, column 9: a window of its own, whose
    // width bounds the line editor. Esc leaves the name empty, as it was.
    create_w(9 + 4, 30 + 8, 1, name_chars + 1);
    const int was = cursor(1);
    const char *typed = gets_w(1, 1, editorname);
    copy_n(editorname, typed, name_chars);
    cursor(was);
    delete_w();
    sel_w(&handle);
    delete_w();
}

}

bool invoke_editor()
{
    // A unique name, made exclusively, so that no file or link planted in the
    // directory is written to.
    std::string work = "QVXXXXXX";
    const int fd = platform::create_temp(work);
    if (fd < 0) return false;
    platform::close(fd);

    if (editorname[0] == '\0') ask_editor_name();
    if (editorname[0] == '\0' || !helptofile(work)) {
        platform::unlink(work);
        return false;
    }
    // The editor's exit status says whether its file is to be believed: any
    // failure keeps the message as it was.
    if (do_cmd(editorname, work.c_str(), NULL) != 0) {
        redraw_all();
        platform::unlink(work);
        return false;
    }
    if (!filetohelp(work)) errmsg("invoke_editor(): filetohelp failed");
    platform::unlink(work);
    redraw_all();
    return true;
}

}
