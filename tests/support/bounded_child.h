// Runs a piece of a test in a child process of bounded time and memory, for code that, when it
// is wrong, would block for ever (a read of a FIFO) or grow without end (a read of an endless
// device): the test then fails as the child is stopped, and never hangs or takes the machine's
// memory. The child gives back a text (what the test checks, in the parent); it runs no checks
// itself, since a check failed in a child would fail nothing, and it ends with _exit whatever
// happens (a throw or a failed allocation included), running nothing after `body`.
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <functional>
#include <string>

struct ChildRun {
    bool finished = false;  // the child ran `body` to its end and exited
    std::string text;       // what `body` gave
    std::string why;        // how the child ended otherwise
};

// Runs `body` in a child given `seconds` of time (SIGALRM ends it) and `moreBytes` of address
// space beyond what it has when it starts.
inline ChildRun runBoundedChild(const std::function<std::string()>& body, unsigned seconds = 10,
                                size_t moreBytes = size_t{256} << 20) {
    ChildRun run;
    int fds[2];
    if (::pipe(fds) != 0) {
        run.why = "no pipe";
        return run;
    }
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        run.why = "no fork";
        return run;
    }
    if (pid == 0) {
        ::close(fds[0]);
        ::alarm(seconds);
        size_t pages = 0;
        if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(statm, "%zu", &pages) != 1) pages = 0;
            std::fclose(statm);
        }
        if (pages > 0) {
            const rlim_t limit = static_cast<rlim_t>(pages * static_cast<size_t>(::sysconf(_SC_PAGESIZE)) + moreBytes);
            const struct rlimit bound {limit, limit};
            ::setrlimit(RLIMIT_AS, &bound);
        }
        // Nothing may leave the child but its exit: a throw would go on to the tests after this one.
        std::string text;
        try {
            text = body();
        } catch (...) {
            ::_exit(4);
        }
        for (size_t at = 0; at < text.size();) {
            const ssize_t n = ::write(fds[1], text.data() + at, text.size() - at);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) ::_exit(3);
            at += static_cast<size_t>(n);
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        run.text.append(buffer, static_cast<size_t>(n));
    }
    ::close(fds[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    run.finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (WIFSIGNALED(status))
        run.why = WTERMSIG(status) == SIGALRM ? "stopped after " + std::to_string(seconds) + " s" : "killed by signal " + std::to_string(WTERMSIG(status));
    else if (!run.finished)
        run.why = "exit status " + std::to_string(WEXITSTATUS(status));
    return run;
}
