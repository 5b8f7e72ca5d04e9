#pragma once

#include <cstdint>

// Counts the heap allocations a benchmark program makes: operator new, and Bullet's, Detour's and
// Recast's own allocators, which bypass it. Linking AllocationCounter.cpp into a program replaces
// its global operator new and installs the libraries' hooks before main.
class AllocationCounter {
public:
    static std::uint64_t Count();
};
