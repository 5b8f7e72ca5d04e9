#include "platform/ui/UIEvent.h"

#include "platform/assets/FieldReader.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"

#include <algorithm>

namespace platform {
namespace {

bool ReadArgument(const FieldReader& fields, const Json& value, std::string_view name, MessageArg& out) {
    if (value.is_boolean()) {
        out = value.get<bool>();
    } else if (value.is_number_integer()) {
        out = value.get<int>();
    } else if (value.is_number()) {
        out = value.get<float>();
    } else if (value.is_string()) {
        out = value.get<std::string>();
    } else if (value.is_object()) {
        Ref<GameObject> target;
        if (!fields.Convert(value, name, target)) {
            return false;
        }
        out = target;
    } else if (!value.is_null()) {
        return false;
    }
    return true;
}

}  // namespace

UIEvent::HandlerId UIEvent::Add(Handler handler) {
    if (!handler) {
        return kNoHandler;
    }
    const HandlerId id = nextId++;
    entries.push_back(Entry{id, std::make_shared<const Handler>(std::move(handler))});
    return id;
}

UIEvent::HandlerId UIEvent::AddMessage(Ref<GameObject> target, std::string message, MessageArg arg) {
    const HandlerId id = Add([target, message, arg = std::move(arg)] {
        if (GameObject* object = target.Get()) {
            object->SendMessage(message, arg);
        } else {
            Log::Errorf("UI event: the receiver of '{}' is gone", message);
        }
    });
    entries.back().binding = MessageBinding{std::move(target), std::move(message)};
    return id;
}

bool UIEvent::Remove(HandlerId id) {
    const auto found = std::find_if(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; });
    if (found == entries.end()) {
        return false;
    }
    entries.erase(found);
    return true;
}

void UIEvent::Clear() {
    entries.clear();
}

bool UIEvent::Contains(HandlerId id) const {
    return std::any_of(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; });
}

std::vector<UIEvent::MessageBinding> UIEvent::MessageBindings() const {
    std::vector<MessageBinding> bindings;
    for (const Entry& entry : entries) {
        if (entry.binding) {
            bindings.push_back(*entry.binding);
        }
    }
    return bindings;
}

void UIEvent::Invoke() {
    // Ids grow in list order, so "the next handler after the last one run" survives removals.
    const HandlerId lastAtStart = nextId - 1;
    HandlerId lastRun = kNoHandler;
    for (;;) {
        const auto next = std::find_if(entries.begin(), entries.end(), [lastRun](const Entry& e) { return e.id > lastRun; });
        if (next == entries.end() || next->id > lastAtStart) {
            return;
        }
        lastRun = next->id;
        const std::shared_ptr<const Handler> handler = next->handler;
        (*handler)();
    }
}

void UIEvent::Read(const FieldReader& fields, std::string_view name) {
    const Json* list = fields.Raw(name);
    if (list == nullptr) {
        return;
    }
    if (!list->is_array()) {
        Log::Errorf("UI event '{}': bindings should be a list", name);
        return;
    }
    for (const Json& binding : *list) {
        const auto message = binding.is_object() ? binding.find("message") : binding.end();
        if (!binding.is_object() || message == binding.end() || !message->is_string()) {
            Log::Errorf("UI event '{}': a binding needs a \"message\" text", name);
            continue;
        }
        Ref<GameObject> target;
        const auto targetField = binding.find("target");
        if (targetField == binding.end() || !fields.Convert(*targetField, name, target)) {
            Log::Errorf("UI event '{}': binding '{}' has no usable target", name, message->get<std::string>());
            continue;
        }
        MessageArg arg;
        if (const auto argField = binding.find("arg");
            argField != binding.end() && !ReadArgument(fields, *argField, name, arg)) {
            Log::Errorf("UI event '{}': binding '{}' has an argument of unknown shape", name, message->get<std::string>());
            continue;
        }
        AddMessage(target, message->get<std::string>(), std::move(arg));
    }
}

}  // namespace platform
