/*
 * Keeps the open panels in a vector whose back is the top. Each public call first drops the
 * entries whose panel is gone, so the size and the top entry reflect live panels only.
 */
#include "foundation/ui/PopupStack.h"

#include "foundation/ui/LobbyMono.h"
#include "platform/base/Log.h"

#include <algorithm>

namespace game {

void PopupStack::DropDead() {
    entries.erase(std::remove_if(entries.begin(), entries.end(), [](const platform::Ref<LobbyMono>& e) { return !e; }),
                  entries.end());
}

void PopupStack::Push(LobbyMono& panel) {
    DropDead();
    entries.emplace_back(panel);
}

LobbyMono* PopupStack::Pop() {
    DropDead();
    // An empty stack takes this path as well.
    if (entries.size() <= 1) {
        platform::Log::Error("PopupStack: the screen at the bottom of the popup stack is not popped");
        return nullptr;
    }
    LobbyMono* top = entries.back().Get();
    entries.pop_back();
    return top;
}

bool PopupStack::Remove(const LobbyMono& panel) {
    DropDead();
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        if (entry->Get() == &panel) {
            // The base of a reverse iterator lies one past its element, hence the extra step: in
            // [A, B, A] the search for A stops at index 2, and next(entry).base() points at index
            // 2.
            entries.erase(std::next(entry).base());
            return true;
        }
    }
    return false;
}

LobbyMono* PopupStack::Peek() {
    DropDead();
    return entries.empty() ? nullptr : entries.back().Get();
}

int PopupStack::Count() {
    DropDead();
    return static_cast<int>(entries.size());
}

bool PopupStack::Contains(const LobbyMono& panel) {
    DropDead();
    return std::any_of(entries.begin(), entries.end(), [&](const platform::Ref<LobbyMono>& e) { return e.Get() == &panel; });
}

}  // namespace game
