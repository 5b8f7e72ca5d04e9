#pragma once

#include <memory>

namespace platform {

// Held by something that is not a scene object (a static service, a test) and wants web results
// only while it lives: a callback sent with the token is dropped once the token is destroyed or
// cancelled. Scene objects pass a Ref instead.
class CancelToken {
public:
                        CancelToken() : life(std::make_shared<char>()) {}
                        CancelToken(const CancelToken&) = delete;
    CancelToken&        operator=(const CancelToken&) = delete;
                        CancelToken(CancelToken&&) = default;
    CancelToken&        operator=(CancelToken&&) = default;

    // Drops every callback sent with the token so far; later ones are kept again.
    void                Cancel() { life = std::make_shared<char>(); }
    std::weak_ptr<const void> Watch() const { return life; }

private:
    std::shared_ptr<char> life;
};

}  // namespace platform
