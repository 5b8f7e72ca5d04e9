#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace game {

// One of the store wrapper's events: any number of handlers, called in the order they subscribed.
// Raising an event nobody subscribed to does nothing.
template <typename... Args>
class StoreEvent {
public:
    using Handler = std::function<void(Args...)>;

    void                Subscribe(Handler handler) { handlers.push_back(std::move(handler)); }
    // Through a copy, so a handler that subscribes from inside the call is not called this time.
    void                Raise(Args... args) const {
                            const std::vector<Handler> current = handlers;
                            for (const Handler& handler : current) {
                                handler(args...);
                            }
                        }
    std::size_t         HandlerCount() const { return handlers.size(); }

private:
    std::vector<Handler> handlers;
};

}  // namespace game
