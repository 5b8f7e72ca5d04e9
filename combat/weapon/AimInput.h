#pragma once

#include "platform/math/Vector2.h"

namespace platform {
class Transform;
}

namespace game {

// What the sniper reads from the twin-stick input hub. The hub derives from this and installs
// itself while it exists; without one the sniper does not aim.
class AimInput {
public:
    virtual             ~AimInput();

    // The aim stick's output, magnitude 0..1.
    virtual platform::Vector2 AimStickPosition() const = 0;
    // The aim stick is firing, as the controller accepted it.
    virtual bool        IsAttack() const = 0;
    // Widens the aim stick's travel (its max-radius mode).
    virtual void        SetAimStickMaxRadius(bool isMaxRadius) = 0;
    // Where the aim reticle is placed: the UI's event root, none until the UI exists.
    virtual platform::Transform* ReticleRoot() const = 0;

    static AimInput*    Current() { return current; }
    static void         Install(AimInput& input) { current = &input; }
    // Only the installed hub uninstalls itself.
    static void         Uninstall(const AimInput& input) {
                            if (current == &input) {
                                current = nullptr;
                            }
                        }

private:
    static inline AimInput* current = nullptr;
};

}  // namespace game
