#pragma once

#include "platform/sdk/Process.h"

namespace platform {

// For tests: a process that only counts how often it was told to end.
class FakeProcess : public Process {
public:
    int                 GetId() const override { return id; }
    void                Kill() override { ++kills; }

    void                SetId(int value) { id = value; }
    int                 Kills() const { return kills; }
    bool                WasKilled() const { return kills > 0; }

private:
    int                 id = 4242;
    int                 kills = 0;
};

}  // namespace platform
