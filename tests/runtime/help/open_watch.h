// What the kernel saw happen in one directory (inotify): which names were
// created and opened, in order. A test tells by it a work file used through
// the descriptor that made it from one opened again by name, which a link
// planted in between would redirect.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace help_test {

class open_watch {
public:
    enum class what { created, opened, closed };
    struct event {
        what happened;
        std::string name;
    };

    explicit open_watch(const std::filesystem::path &dir) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        EXPECT_GE(fd_, 0);
        if (fd_ >= 0) {
            EXPECT_GE(::inotify_add_watch(fd_, dir.c_str(), watched), 0);
        }
    }
    ~open_watch()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    open_watch(const open_watch &) = delete;
    open_watch &operator=(const open_watch &) = delete;

    // Every event since the last call.
    std::vector<event> events()
    {
        std::vector<event> out;
        alignas(inotify_event) char buf[4096];
        for (;;) {
            const ssize_t got = ::read(fd_, buf, sizeof buf);
            if (got <= 0) break;
            for (ssize_t at = 0; at < got;) {
                const auto *e = reinterpret_cast<const inotify_event *>(buf + at);
                if (e->len > 0 && (e->mask & watched) != 0)
                    out.push_back({(e->mask & IN_CREATE) ? what::created : (e->mask & IN_OPEN) ? what::opened : what::closed,
                                   e->name});
                at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
            }
        }
        return out;
    }

    struct tally {
        int created = 0, opened = 0;
    };
    // The creates and opens of names beginning with prefix since the last
    // call, up to the first event of the name stop.
    tally count(const std::string &prefix, const std::string &stop = "")
    {
        tally t;
        for (const event &e : events()) {
            if (!stop.empty() && e.name == stop) break;
            if (e.name.rfind(prefix, 0) != 0) continue;
            if (e.happened == what::created) ++t.created;
            if (e.happened == what::opened) ++t.opened;
        }
        return t;
    }

private:
    // Closes too: the kernel folds an event into an equal one just before it,
    // so two opens in a row would read as one.
    static constexpr std::uint32_t watched = IN_CREATE | IN_OPEN | IN_CLOSE;
    int fd_;
};

}
