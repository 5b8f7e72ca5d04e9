#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"

namespace platform {
class Light;
class MeshRenderer;
}  // namespace platform

namespace game {

// The muzzle flash: a light and a mesh that flare to full strength on a shot and fade out in
// 0.2 s.
class GunFlash : public platform::Component {
public:
    static constexpr const char* kTintColor = "_TintColor";

    platform::Ref<platform::Transform> node;
    platform::Ref<platform::Light> flash;
    platform::Ref<platform::MeshRenderer> meshRenderer;
    platform::Color     targetColor{0.8f, 0.8f, 0.8f, 1.0f};
    // Flash strength, 0 to 1.
    float               value = 0.0f;

    // "targetColor".
    void                ReadFields(const platform::FieldReader& fields) override;

    void                ShowFlash() { value = 1.0f; }

protected:
    void                Awake() override;
    void                Update() override;
};

}  // namespace game
