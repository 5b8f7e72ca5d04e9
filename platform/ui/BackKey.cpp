/*
 * Keeps one process-wide key state and turns a press followed by a release into one count and one
 * round of listener calls. Release clears the key and raises the count before the first listener
 * runs, so a listener that asks IsDown or ReleaseCount sees the release as done.
 */
#include "platform/ui/BackKey.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace platform {
namespace {

struct Registered {
    BackKey::ListenerId id;
    // Shared so that the copy made in Release keeps the function alive while it runs, even if it
    // removes itself.
    std::shared_ptr<const BackKey::Listener> listener;
};

struct KeyState {
    bool                down = false;
    std::uint64_t       releases = 0;
    BackKey::ListenerId nextId = 1;
    std::vector<Registered> listeners;
};

KeyState& State() {
    static KeyState state;
    return state;
}

}  // namespace

void BackKey::Press() {
    State().down = true;
}

void BackKey::Release() {
    KeyState& state = State();
    // A release without a press before it, such as the second of two in a row, is neither counted
    // nor delivered.
    if (!state.down) {
        return;
    }
    state.down = false;
    ++state.releases;
    // A copy: a listener may register or remove listeners while the release is delivered.
    const std::vector<Registered> listeners = state.listeners;
    // A listener added during delivery is not in the copy, so it first hears the next release.
    for (const Registered& registered : listeners) {
        // One removed by an earlier listener (its owner closed) no longer hears the key.
        const bool stillThere = std::any_of(state.listeners.begin(), state.listeners.end(),
                                            [&](const Registered& r) { return r.id == registered.id; });
        if (stillThere) {
            (*registered.listener)();
        }
    }
}

void BackKey::Tap() {
    Press();
    Release();
}

bool BackKey::IsDown() {
    return State().down;
}

std::uint64_t BackKey::ReleaseCount() {
    return State().releases;
}

BackKey::ListenerId BackKey::AddListener(Listener listener) {
    KeyState& state = State();
    const ListenerId id = state.nextId++;
    state.listeners.push_back(Registered{id, std::make_shared<const Listener>(std::move(listener))});
    return id;
}

void BackKey::RemoveListener(ListenerId id) {
    std::vector<Registered>& listeners = State().listeners;
    listeners.erase(std::remove_if(listeners.begin(), listeners.end(), [id](const Registered& r) { return r.id == id; }),
                    listeners.end());
}

void BackKey::Reset() {
    KeyState& state = State();
    // releases and nextId carry on, so counts remembered by polling screens stay comparable and an
    // old id cannot remove a newer listener.
    state.down = false;
    state.listeners.clear();
}

}  // namespace platform
