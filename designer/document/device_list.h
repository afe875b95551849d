// The output devices of the document menu: "File", then the serial and the
// parallel ports of the BIOS port table. A device name only ever comes from
// this list.
#pragma once

namespace designer {

class device_list {
public:
    device_list();
    ~device_list();
    device_list(const device_list &) = delete;
    device_list &operator=(const device_list &) = delete;
    int size() const { return count_ + 1; }
    char **names() const { return names_; }
    const char *name(int i) const { return i >= 0 && i < size() ? names_[i] : nullptr; }

private:
    int count_ = 0;          // ports listed after "File"
    char **names_ = nullptr;
};

}
