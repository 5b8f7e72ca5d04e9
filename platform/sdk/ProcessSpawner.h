#pragma once

#include <string>
#include <vector>

namespace platform {

// Starts another program without a shell: the program is looked up on PATH and receives exactly
// the given arguments, so no character in them means anything but itself.
class ProcessSpawner {
public:
    virtual             ~ProcessSpawner() = default;

    // Does not wait for the program to end. False (logged) when it cannot be started.
    virtual bool        Spawn(const std::string& program, const std::vector<std::string>& arguments) = 0;
};

}  // namespace platform
