#pragma once

#include "foundation/ui/UILabelGroupControl.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/time/Routine.h"
#include "platform/time/RoutineScheduler.h"
#include "platform/ui/Sprite.h"

namespace game {

// The count shown before a continued run resumes. It runs on real time, so it counts while the
// game is stopped, and releases the game (isStart) only after its last digit. While it exists it
// is the ability manager's countdown.
class ContinueGameCount : public platform::Component {
public:
    static constexpr float kResumeCount = 3.0f;
    static constexpr float kLeadIn = 1.0f;       // real seconds before the first digit
    static constexpr float kFadeSeconds = 1.0f;

    platform::Ref<platform::Sprite>     spBack;  // full-screen backdrop; its 2D box blocks touch
    platform::Ref<UILabelGroupControl>  lbCount;
    bool                isStart = false;

    void                Show(float countTime);
    void                Hide();

    void                ReadFields(const platform::FieldReader& fields) override;
    bool                WantsUpdate() const override { return false; }

protected:
    void                Awake() override;

private:
    platform::Routine   CountRoutine(float countTime);
    void                SetBackdropShown(bool shown) const;
    void                SetDigitShown(bool shown) const;
    void                SetTouchBlocked(bool blocked) const;

    platform::RoutineId countRoutine;
};

}  // namespace game
