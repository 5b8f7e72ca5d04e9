#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/DraggableCamera.h"

namespace game {

// Tries a list camera's wheel response from the keyboard: A scrolls it by its wheel factor plus
// 0.1, S by the factor minus 0.1, and the factor goes to the log every frame.
class TestCamera : public platform::Component {
public:
    static constexpr float kStep = 0.1f;

    platform::Ref<platform::DraggableCamera> draggableCamera;

    void                ReadFields(const platform::FieldReader& fields) override;

protected:
    void                Update() override;
};

}  // namespace game
