#pragma once

#include "platform/core/Component.h"
#include "platform/render/Material.h"

#include <memory>

namespace game {

// The shattered body an enemy leaves behind: its pieces take the body's material and play their
// clip.
class CharacterDeadEffect : public platform::Component {
public:
    void                Play(const std::shared_ptr<platform::Material>& mat);

protected:
    bool                WantsUpdate() const override { return false; }
};

}  // namespace game
