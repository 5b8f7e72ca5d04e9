#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

#include <functional>

namespace game {

// Flies a lobbed projectile on an arc from startPoint to endPoint at a steady pace, reports the
// landing, drops out of sight and is removed deleteDelayTime later.
class ProjectileParabolaController : public platform::Component {
public:
    using Finish = std::function<void(const platform::Vector3& pos)>;

    static constexpr float kHideDepth = 10.0f;

    float               speed = 10.0f;
    platform::Vector3   startPoint;
    platform::Vector3   endPoint;
    // How far below the chord's middle the arc's centre lies; positive arcs upward.
    float               offset = 0.0f;
    float               deleteDelayTime = 1.0f;
    Finish              onFinish;
    platform::Ref<platform::Transform> myTransform;
    float               time = 0.0f;
    bool                isStop = false;

    // "speed", "offset", "deleteDelayTime".
    void                ReadFields(const platform::FieldReader& fields) override;

protected:
    void                Awake() override;
    void                Update() override;

private:
    void                Fly(platform::Transform& node);
};

}  // namespace game
