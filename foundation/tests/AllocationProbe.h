#pragma once

#include <cstddef>

namespace game::test {

// The test program replaces the global operator new to record its largest single request, so a
// test can show that forged data did not make the code reserve memory for it.
class AllocationProbe {
public:
    static void         Reset();
    static std::size_t  Largest();
};

}  // namespace game::test
