/*
 * Keeps on/off state and radio groups through a shared list of enabled toggles, which OnEnable and
 * OnDisable maintain. Clicks and SetValue go through Set, which updates the sprite, turns off the
 * rest of the group and then notifies.
 */
#include "platform/ui/Toggle.h"

#include "platform/assets/FieldReader.h"
#include "platform/core/GameObject.h"

#include <algorithm>
#include <vector>

namespace platform {
namespace {

Ref<Toggle> currentToggle;

std::vector<Ref<Toggle>>& EnabledToggles() {
    static std::vector<Ref<Toggle>> toggles;
    return toggles;
}

// Drops references to toggles that no longer exist; GetActiveToggle relies on this, as it follows
// them unchecked.
void Prune() {
    std::vector<Ref<Toggle>>& toggles = EnabledToggles();
    toggles.erase(std::remove_if(toggles.begin(), toggles.end(), [](const Ref<Toggle>& t) { return !t; }), toggles.end());
}

}  // namespace

Toggle* Toggle::Current() {
    return currentToggle.Get();
}

Toggle* Toggle::GetActiveToggle(int groupNumber) {
    Prune();
    for (const Ref<Toggle>& toggle : EnabledToggles()) {
        if (toggle->group == groupNumber && toggle->Value()) {
            return toggle.Get();
        }
    }
    return nullptr;
}

void Toggle::Awake() {
    // Assigned directly, so the starting state raises no onChange and leaves the group alone.
    value = startsActive;
    ShowState();
}

void Toggle::OnEnable() {
    Prune();
    EnabledToggles().push_back(Ref<Toggle>(this));
}

void Toggle::OnDisable() {
    std::vector<Ref<Toggle>>& toggles = EnabledToggles();
    toggles.erase(std::remove_if(toggles.begin(), toggles.end(), [this](const Ref<Toggle>& t) { return !t || t.Get() == this; }),
                  toggles.end());
}

void Toggle::Set(bool state, bool notify) {
    if (value == state) {
        return;
    }
    value = state;
    ShowState();
    // Only turning on reaches the group, so the Set(false) calls below do not spread further.
    if (state && group != 0 && IsActiveAndEnabled()) {
        Prune();
        // A copy, because the others' handlers may enable or disable toggles and change the list
        // during the loop.
        const std::vector<Ref<Toggle>> members = EnabledToggles();
        for (const Ref<Toggle>& other : members) {
            if (other && other.Get() != this && other->group == group) {
                other->Set(false, notify);
            }
        }
    }
    if (notify) {
        // Saved and restored so that, when a handler changes another toggle, Current() is right
        // again for the outer handlers.
        const Ref<Toggle> previous = currentToggle;
        currentToggle = Ref<Toggle>(this);
        onChange.Invoke();
        currentToggle = previous;
    }
}

void Toggle::OnClick() {
    if (group != 0 && value && !optionCanBeNone) {
        return;
    }
    SetValue(!value);
}

void Toggle::ShowState() const {
    if (Widget* sprite = activeSprite.Get()) {
        sprite->SetAlpha(value ? 1.0f : 0.0f);
    }
}

void Toggle::ReadFields(const FieldReader& fields) {
    fields.Read("group", group);
    fields.Read("startsActive", startsActive);
    fields.Read("optionCanBeNone", optionCanBeNone);
    fields.Read("activeSprite", activeSprite);
    onChange.Read(fields, "onChange");
}

}  // namespace platform
