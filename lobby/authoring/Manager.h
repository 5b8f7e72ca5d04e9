#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/PhysicsListener.h"
#include "platform/ui/Label.h"

namespace game {

// The sample mini-scene's round: boxes that reach its trigger volume count up, and more than
// kClearCount of them clears the round; the player reaching it fails the round. The round's
// time shows until it ends.
class Manager : public platform::Component, public platform::PhysicsListener {
public:
    static constexpr int kClearCount = 15;

    int                 Count = 0;
    float               _time = 0.0f;
    bool                End = false;
    platform::Ref<platform::Label>      Text_time;
    platform::Ref<platform::GameObject> ClearGUI;
    platform::Ref<platform::GameObject> FailGUI;

    void                OnTriggerEnter(platform::Collider& other) override;
    void                ReadFields(const platform::FieldReader& fields) override;

protected:
    void                Update() override;

private:
    void                EndRound(const platform::Ref<platform::GameObject>& screen);
};

}  // namespace game
