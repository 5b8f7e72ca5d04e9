#pragma once

#include "platform/storage/Prefs.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <functional>

namespace game::testing {

// Tells the parent that one more step (a save, mostly) is done; false reports a failure.
using Report = std::function<void(bool ok)>;

// A child process that plays part of a run, reports each step on a pipe and then waits to be
// killed, as the system kills an app in the background: no destructor, no flush, no quit.
class SavingChild {
public:
    // Far above what any step takes: a child that stops reporting fails its test instead of
    // hanging it.
    static constexpr int kReportWaitMilliseconds = 30000;

    explicit SavingChild(const std::function<void(const Report&)>& play) {
        // An SQLite connection must not cross a fork: the child opens its own.
        platform::Prefs::CloseShared();
        std::fflush(nullptr);
        int ends[2] = {-1, -1};
        if (::pipe(ends) != 0) {
            ADD_FAILURE() << "pipe";
            return;
        }
        pid = ::fork();
        if (pid == 0) {
            ::close(ends[0]);
            const int out = ends[1];
            play([out](bool ok) {
                const char mark = ok ? 'S' : 'F';
                (void)!::write(out, &mark, 1);
            });
            // Played to its end: whatever the parent still waits for is not coming.
            const char done = 'E';
            (void)!::write(out, &done, 1);
            for (;;) {
                ::pause();
            }
        }
        ::close(ends[1]);
        reports = ends[0];
        if (pid < 0) {
            ADD_FAILURE() << "fork";
        }
    }
    SavingChild(const SavingChild&) = delete;
    SavingChild& operator=(const SavingChild&) = delete;
    ~SavingChild() {
        Kill();
        if (reports >= 0) {
            ::close(reports);
        }
    }

    // Waits until the child has reported this many steps in all; false when it died, finished or
    // fell silent first, or reported a failure.
    bool WaitForReports(int count) {
        while (received < count) {
            pollfd ready{reports, POLLIN, 0};
            const int polled = ::poll(&ready, 1, kReportWaitMilliseconds);
            if (polled < 0 && errno == EINTR) {
                continue;
            }
            if (polled <= 0) {
                ADD_FAILURE() << "the child reported nothing for " << kReportWaitMilliseconds << " ms";
                return false;
            }
            char mark = 0;
            const ssize_t got = ::read(reports, &mark, 1);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got != 1 || mark != 'S') {
                return false;
            }
            ++received;
        }
        return true;
    }
    // SIGKILL; true when the child died of it.
    bool Kill() {
        if (pid <= 0) {
            return false;
        }
        ::kill(pid, SIGKILL);
        int status = 0;
        const pid_t waited = ::waitpid(pid, &status, 0);
        pid = -1;
        return waited > 0 && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

private:
    pid_t pid = -1;
    int   reports = -1;
    int   received = 0;
};

}  // namespace game::testing
