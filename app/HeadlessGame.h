#pragma once

#include "platform/audio/AudioBackend.h"

#include <cstdint>
#include <memory>

namespace platform {
class Engine;
}

namespace game {

// The game booted on a manual clock as a headless process runs it: the standard systems, every
// component and scene, the scripted sticks and a process whose quit ends the frame loop. The
// profile starts as a fresh process would find it, read from the data folder. Its sound goes
// nowhere unless a backend is given.
class HeadlessGame {
public:
                        HeadlessGame(std::uint32_t seed, float frameRate, std::unique_ptr<platform::AudioBackend> audio = nullptr);
                        HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame&       operator=(const HeadlessGame&) = delete;
    // Quits the application, so everything is torn down and saved in order.
                        ~HeadlessGame();

    platform::Engine&   Engine() { return *engine; }

private:
    std::unique_ptr<platform::Engine> engine;
};

}  // namespace game
