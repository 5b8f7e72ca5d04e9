/*
 * Starts programs with posix_spawnp and keeps the ids of the started children until they are
 * reaped. Spawn first reaps those that have ended, then builds the argument vector and records the
 * new child. WaitForChildren empties the same list by blocking on each child in turn.
 */
#include "platform/sdk/PosixProcessSpawner.h"

#include "platform/base/Log.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace platform {

bool PosixProcessSpawner::Spawn(const std::string& program, const std::vector<std::string>& arguments) {
    CollectEnded();
    if (program.empty()) {
        Log::Error("Spawn: no program named");
        return false;
    }
    std::vector<std::string> owned;
    owned.reserve(arguments.size() + 1);
    // By convention argv[0] is the program's own name; the given arguments follow it.
    owned.push_back(program);
    owned.insert(owned.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    argv.reserve(owned.size() + 1);
    for (std::string& argument : owned) {
        // These pointers lead into the strings of owned, which must not change or go away until
        // the spawn call returns.
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    // Group 0 makes the child the leader of a new group whose id is its own process id.
    posix_spawnattr_setpgroup(&attributes, 0);
    pid_t child = -1;
    const int error = ::posix_spawnp(&child, program.c_str(), nullptr, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    // posix_spawnp returns its error code, so errno is not consulted here.
    if (error != 0) {
        Log::Errorf("Spawn: cannot start {}: {}", program, std::strerror(error));
        return false;
    }
    children.push_back(child);
    return true;
}

int PosixProcessSpawner::WaitForChildren() {
    int waited = 0;
    for (const pid_t child : children) {
        int status = 0;
        // A signal can interrupt the wait before the child ends; only then is it repeated.
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        ++waited;
    }
    children.clear();
    return waited;
}

void PosixProcessSpawner::CollectEnded() {
    std::erase_if(children, [](pid_t child) {
        int status = 0;
        // WNOHANG makes waitpid return 0 for a child still running, which stays listed. ECHILD
        // means there is nothing left to reap, so that id is dropped too.
        const pid_t result = ::waitpid(child, &status, WNOHANG);
        return result == child || (result < 0 && errno == ECHILD);
    });
}

}  // namespace platform
