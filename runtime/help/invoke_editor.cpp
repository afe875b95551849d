// invoke_editor: the message's text through the external editor and back.
#include "runtime/help/help_store.h"
#include "runtime/help/help_viewer.h"
#include "runtime/platform/dos_files.h"
#include "wexlo.h"
#include "field.h"

#include <string>
#include <utility>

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
    // Ten characters at row 5, column 9, edited in place; Esc leaves the name
    // as it was (empty).
    char value[name_chars + 1] = {};
    copy_n(value, editorname, name_chars);
    char picture[name_chars + 1];
    for (int i = 0; i < name_chars; ++i) picture[i] = 'x';   // any character, case kept
    picture[name_chars] = '\0';
    FIELD f = {5, 9, 1, value, picture, 1, name_chars, 0, NORMAL, NORMAL, CONFIRM_NEEDED,
               nullptr, text_input, nullptr, nullptr};
    input_wx(&f, 0);
    copy_n(editorname, value, name_chars);
    delete_w();
}

// The editor's work file, under a unique name made exclusively, so that no
// file or link planted in the directory is written to; deleted on every way out.
class work_file {
public:
    work_file() : fd_(platform::create_temp(name_))
    {
        if (fd_ < 0) name_.clear();
    }
    ~work_file()
    {
        if (fd_ >= 0) platform::close(fd_);
        if (!name_.empty()) platform::unlink(name_);
    }
    work_file(const work_file &) = delete;
    work_file &operator=(const work_file &) = delete;
    const std::string &name() const { return name_; }
    // The descriptor that made the file, handed over once, to write the text.
    int take_fd() { return std::exchange(fd_, -1); }

private:
    std::string name_ = "QVXXXXXX";
    int fd_;
};

}

bool invoke_editor()
{
    work_file work;
    if (work.name().empty()) return false;
    if (editorname[0] == '\0') ask_editor_name();
    if (editorname[0] == '\0' || !helptofile(work.take_fd())) return false;
    // The editor's exit status says whether its file is to be believed: any
    // failure keeps the message as it was.
    if (do_cmd(editorname, work.name().c_str(), NULL) != 0) {
        redraw_all();
        return false;
    }
    if (!filetohelp(work.name())) errmsg("invoke_editor(): filetohelp failed");
    redraw_all();
    return true;
}

}
