#include "runtime/platform/programs.h"
#include "runtime/platform/backend.h"
#include "runtime/platform/run_files.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace platform {

namespace {

// A program name written the DOS way ("C:..\EXE\TAVIK") names the same file here.
std::string host_program(const std::string &name)
{
    std::string out = name.size() >= 2 && name[1] == ':' ? name.substr(2) : name;
    for (char &c : out)
        if (c == '\\') c = '/';
    return out;
}

std::vector<char *> c_argv(std::vector<std::string> &args)
{
    std::vector<char *> out;
    for (auto &a : args) out.push_back(a.data());
    out.push_back(nullptr);
    return out;
}

// As system() does: the parent ignores the keyboard's signals while the child has
// the terminal, and a SIGCHLD handler cannot reap the child first.
class child_wait_guard {
public:
    child_wait_guard()
    {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        sigaction(SIGINT, &ignore, &old_int_);
        sigaction(SIGQUIT, &ignore, &old_quit_);
        sigset_t chld;
        sigemptyset(&chld);
        sigaddset(&chld, SIGCHLD);
        sigprocmask(SIG_BLOCK, &chld, &old_mask_);
    }
    ~child_wait_guard() { restore(); }
    child_wait_guard(const child_wait_guard &) = delete;
    child_wait_guard &operator=(const child_wait_guard &) = delete;

    // In the child, before exec: the dispositions the program had.
    void restore() const
    {
        sigaction(SIGINT, &old_int_, nullptr);
        sigaction(SIGQUIT, &old_quit_, nullptr);
        sigprocmask(SIG_SETMASK, &old_mask_, nullptr);
    }

private:
    struct sigaction old_int_ {};
    struct sigaction old_quit_ {};
    sigset_t old_mask_ {};
};

int exit_status(int status)
{
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

// Starts argv (along PATH when search is set) and waits for it. A close-on-exec
// pipe tells a failed exec apart from a program that exits with 127 itself.
int spawn_and_wait(std::vector<std::string> args, bool search)
{
    std::vector<char *> argv = c_argv(args);
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) return -1;
    std::fflush(nullptr);
    suspend_for_child();
    struct resume_guard {
        ~resume_guard() { resume_after_child(); }
    } resume;

    child_wait_guard guard;
    pid_t pid = fork();
    if (pid < 0) {
        close(report[0]);
        close(report[1]);
        return -1;
    }
    if (pid == 0) {
        guard.restore();
        close(report[0]);
        if (search)
            execvp(argv[0], argv.data());
        else
            execv(argv[0], argv.data());
        int err = errno;
        (void)!write(report[1], &err, sizeof err);
        _exit(127);
    }
    close(report[1]);
    int err = 0;
    ssize_t got;
    do {
        got = read(report[0], &err, sizeof err);
    } while (got < 0 && errno == EINTR);
    close(report[0]);

    int status = 0;
    pid_t done;
    do {
        done = waitpid(pid, &status, 0);
    } while (done < 0 && errno == EINTR);
    if (done != pid || got == static_cast<ssize_t>(sizeof err)) return -1;
    return exit_status(status);
}

std::string first_set(std::initializer_list<const char *> names, const char *fallback)
{
    for (const char *n : names)
        if (auto v = env_value(n); v && !v->empty()) return *v;
    return fallback;
}

}

int exec_program(const std::vector<std::string> &argv)
{
    if (argv.empty() || argv[0].empty()) return ENOENT;
    std::vector<std::string> args = argv;
    args[0] = host_program(args[0]);
    std::vector<char *> c = c_argv(args);
    // exec drops whatever stdio still holds; the terminal goes back to its
    // normal modes with the last screen still on it.
    std::fflush(nullptr);
    leave();
    // The exec runs no exit handlers: the run's own files go now.
    remove_run_files();
    execvp(c[0], c.data());
    return errno;
}

int run_command_line(const std::string &line)
{
    return spawn_and_wait({"/bin/sh", "-c", line}, false);
}

int run_program(const std::vector<std::string> &argv)
{
    if (argv.empty() || argv[0].empty()) return -1;
    std::vector<std::string> args = argv;
    args[0] = host_program(args[0]);
    return spawn_and_wait(std::move(args), true);
}

int run_interactive_shell()
{
    return spawn_and_wait({first_set({"COMSPEC", "SHELL"}, "/bin/sh")}, true);
}

std::string shell_quote(std::string_view text)
{
    std::string out = "'";
    for (char c : text) {
        if (c == '\'')
            out += "'\\''";
        else
            out += c;
    }
    out += '\'';
    return out;
}

std::optional<std::string> env_value(const char *name)
{
    const char *v = std::getenv(name);
    if (v == nullptr) return std::nullopt;
    return std::string(v);
}

std::optional<std::string> current_directory()
{
    std::string buf(256, '\0');
    for (;;) {
        if (getcwd(buf.data(), buf.size()) != nullptr) {
            buf.resize(std::char_traits<char>::length(buf.c_str()));
            return buf;
        }
        if (errno != ERANGE) return std::nullopt;
        buf.resize(buf.size() * 2);
    }
}

bool change_directory(const std::string &path)
{
    return chdir(path.c_str()) == 0;
}

}
