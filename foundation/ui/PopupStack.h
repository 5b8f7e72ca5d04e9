#pragma once

#include "platform/core/Ref.h"

#include <vector>

namespace game {

class LobbyMono;

// The open back-key-closable panels of a screen, last opened on top. The screen that owns it
// is its bottom entry, which never leaves.
class PopupStack {
public:
    void                Push(LobbyMono& panel);
    // Takes the top entry off; the bottom entry stays (logged).
    LobbyMono*          Pop();
    // Takes the topmost entry of this panel off, wherever it sits; false if it is not there.
    bool                Remove(const LobbyMono& panel);
    LobbyMono*          Peek();
    int                 Count();
    bool                Contains(const LobbyMono& panel);

private:
    // Entries of destroyed panels are dropped before any look at the stack.
    void                DropDead();

    std::vector<platform::Ref<LobbyMono>> entries;
};

}  // namespace game
