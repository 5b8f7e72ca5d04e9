#pragma once

#include "platform/sdk/ProcessSpawner.h"

#include <sys/types.h>

#include <vector>

namespace platform {

// posix_spawnp with an argument vector, in a process group of its own (a Ctrl-C to the game
// leaves the browser alone). Children that have ended are collected at each later Spawn, so
// none lingers as a zombie while the game runs.
class PosixProcessSpawner : public ProcessSpawner {
public:
    bool                Spawn(const std::string& program, const std::vector<std::string>& arguments) override;

    // Blocks until every child started here has ended; returns how many were waited for.
    int                 WaitForChildren();
    int                 RunningChildren() const { return static_cast<int>(children.size()); }

private:
    void                CollectEnded();

    std::vector<pid_t>  children;
};

}  // namespace platform
