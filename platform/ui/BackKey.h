#pragma once

#include <cstdint>
#include <functional>

namespace platform {

// The device's back key (Escape on the desktop). The game acts on its release: listeners hear
// every release at once; a screen that polls each frame compares ReleaseCount with the count it
// saw last. The touch lock does not block it.
class BackKey {
public:
    using Listener = std::function<void()>;
    using ListenerId = std::uint32_t;

    static void         Press();
    // Delivers the release to every listener (in the order registered) if the key was down.
    static void         Release();
    // Press and release at once, as a test or the autopilot taps the key.
    static void         Tap();
    static bool         IsDown();
    static std::uint64_t ReleaseCount();

    static ListenerId   AddListener(Listener listener);
    static void         RemoveListener(ListenerId id);
    static void         Reset();
};

}  // namespace platform
