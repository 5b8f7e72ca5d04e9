/*
 * Slides the object by the arrow keys held in each frame. Every held key adds its own step, so
 * opposite keys cancel, and two keys at right angles move it diagonally at about 1.41 times Speed.
 */
#include "combat/testscene/Basic_Move.h"

#include "platform/assets/FieldReader.h"

#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/time/Time.h"

#include <array>
#include <utility>

namespace game {

void Basic_Move::ReadFields(const platform::FieldReader& fields) {
    fields.Read("Speed", Speed);
}

void Basic_Move::Update() {
    using platform::Key;
    using platform::Vector3;
    static constexpr std::array<std::pair<Key, Vector3>, 4> kSteps{{
        {Key::LeftArrow, {-1.0f, 0.0f, 0.0f}},
        {Key::RightArrow, {1.0f, 0.0f, 0.0f}},
        {Key::UpArrow, {0.0f, 0.0f, 1.0f}},
        {Key::DownArrow, {0.0f, 0.0f, -1.0f}},
    }};
    // Scaling by the frame time keeps the pace independent of frame rate: Speed 3 over a 0.02 s
    // frame gives 0.06 units.
    const float step = static_cast<float>(Speed) * platform::Time::DeltaTime();
    for (const auto& [key, direction] : kSteps) {
        if (platform::Input::GetKey(key)) {
            GetTransform().Translate(direction * step);
        }
    }
}

}  // namespace game
