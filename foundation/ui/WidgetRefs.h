/*
 * Forwards single operations to objects reached through a Ref, resolving the handle anew on each
 * call and keeping no state of its own.
 */
#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

#include <functional>
#include <string>
#include <string_view>

namespace game::widget_refs {

// Small commands on widgets a popup holds by handle; each does nothing when the widget is gone.

inline void SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
    if (platform::GameObject* target = object.Get()) {
        target->SetActive(active);
    }
}

inline void SetText(const platform::Ref<platform::Label>& label, std::string_view text) {
    if (platform::Label* target = label.Get()) {
        // The view is copied into an owned string, so the caller's buffer need not outlive the
        // label's use of it.
        target->SetText(std::string(text));
    }
}

inline void Attach(const platform::Ref<platform::Button>& button, std::function<void()> handler) {
    if (platform::Button* target = button.Get()) {
        // Adds to the handlers already there instead of replacing them; call Empty first where a
        // popup is set up again.
        target->onClick.Add(std::move(handler));
    }
}

inline void Empty(const platform::Ref<platform::Button>& button) {
    if (platform::Button* target = button.Get()) {
        target->onClick.Clear();
    }
}

inline void Run(const platform::Ref<platform::Button>& button) {
    if (platform::Button* target = button.Get()) {
        target->RunHandlers();
    }
}

}  // namespace game::widget_refs
