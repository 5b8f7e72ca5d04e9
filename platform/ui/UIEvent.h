#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class FieldReader;

// An ordered list of handlers without arguments: a button's press handlers, a toggle's change
// handlers, a tween's finished handlers. Handlers run in the order added. A handler added while
// the list runs waits for the next run; one removed while it runs is skipped.
class UIEvent {
public:
    using Handler = std::function<void()>;
    using HandlerId = std::uint32_t;           // 0 is never a handler
    static constexpr HandlerId kNoHandler = 0;

    // A handler added by message name: what a template binds a button to.
    struct MessageBinding {
        Ref<GameObject> target;
        std::string     message;
    };

    HandlerId           Add(Handler handler);
    // A handler that sends a message by name to an object, as templates bind buttons to
    // "ClickGameStart"; a target that is gone by then is logged and skipped.
    HandlerId           AddMessage(Ref<GameObject> target, std::string message, MessageArg arg = {});
    bool                Remove(HandlerId id);
    void                Clear();
    void                Invoke();

    int                 Count() const { return static_cast<int>(entries.size()); }
    bool                Empty() const { return entries.empty(); }
    bool                Contains(HandlerId id) const;
    // The by-name handlers in list order, so a check can see that each one has a receiver.
    std::vector<MessageBinding> MessageBindings() const;

    // Reads template bindings: [{"target": {"ref": "Path"}, "message": "ClickShop", "arg": 3}].
    // "arg" may be a bool, number, text or an object reference (passed as Ref<GameObject>).
    void                Read(const FieldReader& fields, std::string_view name);

private:
    struct Entry {
        HandlerId       id;
        std::shared_ptr<const Handler> handler;  // shared so a run survives the list being cleared
        std::optional<MessageBinding> binding;
    };

    std::vector<Entry>  entries;
    HandlerId           nextId = 1;
};

}  // namespace platform
