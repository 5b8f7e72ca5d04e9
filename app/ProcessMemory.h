#pragma once

#include <string_view>

namespace game {

// The process's memory as the kernel counts it, in kilobytes; zero where it is not known.
struct ProcessMemory {
    long                peakKb = 0;         // the most ever resident (VmHWM)
    long                residentKb = 0;     // resident now (VmRSS)

    // Of this process, from /proc/self/status.
    static ProcessMemory Current();
    // From the text of a /proc/<pid>/status file.
    static ProcessMemory FromStatus(std::string_view status);
};

}  // namespace game
