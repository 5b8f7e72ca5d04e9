/*
 * Forwards a component's identity queries to its game object and guards its lifecycle hooks with
 * flags. RunAwake and RunStart fire once per component, while RunEnable and RunDisable alternate
 * through enabledCalled, so a repeated call does nothing. Coroutines go to the current engine's
 * scheduler with this component as their owner.
 */
#include "platform/core/Component.h"

#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace platform {

Transform& Component::GetTransform() const {
    return owner->GetTransform();
}

const std::string& Component::Name() const {
    return owner->Name();
}

bool Component::CompareTag(std::string_view tag) const {
    return owner->CompareTag(tag);
}

bool Component::IsActiveAndEnabled() const {
    return enabled && !destroyed && owner->ActiveInHierarchy();
}

void Component::SetEnabled(bool value) {
    if (enabled == value) {
        return;
    }
    enabled = value;
    // Before Awake or on an inactive object only the flag changes; the game object's activation
    // walk reads it later and runs OnEnable then.
    if (!awoken || destroyed || !owner->ActiveInHierarchy()) {
        return;
    }
    if (value) {
        RunEnable();
    } else {
        RunDisable();
    }
}

void Component::ReadFields(const FieldReader&) {}

std::vector<std::string_view> Component::MessageNames() const {
    std::vector<std::string_view> names;
    names.reserve(messages.size());
    for (const auto& entry : messages) {
        names.emplace_back(entry.first);
    }
    return names;
}

void Component::RegisterMessage(std::string name, MessageHandler handler) {
    messages.emplace_back(std::move(name), std::move(handler));
}

// Wraps the handler so that it fits the common signature; the message argument is dropped.
void Component::RegisterMessage(std::string name, std::function<void()> handler) {
    messages.emplace_back(std::move(name), [call = std::move(handler)](const MessageArg&) { call(); });
}

RoutineId Component::StartCoroutine(Routine routine) {
    if (!IsActiveAndEnabled()) {
        // An inactive component cannot run routines; the game expects the request to be refused.
        Log::Warningf("Coroutine couldn't be started because '{}' is not active", Name());
        return {};
    }
    return Engine::Current().Routines().Start(this, std::move(routine));
}

void Component::StopCoroutine(RoutineId id) {
    if (id) {
        Engine::Current().Routines().Stop(id);
    }
}

void Component::StopAllCoroutines() {
    // With no engine current there is no scheduler to ask, so this does nothing where
    // Engine::Current would assert.
    if (Engine* engine = Engine::CurrentOrNull()) {
        engine->Routines().StopAll(this);
    }
}

void Component::RunAwake() {
    if (awoken) {
        return;
    }
    // Set before the hook, so a nested RunAwake returns at once.
    awoken = true;
    Awake();
}

void Component::RunEnable() {
    if (enabledCalled || destroyed) {
        return;
    }
    enabledCalled = true;
    OnEnable();
}

void Component::RunDisable() {
    if (!enabledCalled) {
        return;
    }
    enabledCalled = false;
    StopAllCoroutines();
    OnDisable();
}

void Component::RunStart() {
    if (started) {
        return;
    }
    started = true;
    Start();
}

}  // namespace platform
