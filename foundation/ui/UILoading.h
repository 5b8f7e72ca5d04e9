#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Sprite.h"

#include <string>
#include <string_view>

namespace game {

// The spinner shown while the game waits for a store, an ad, the cloud or a sign-in. It blocks
// touch while shown and takes itself away after Common::LoadingWaitingTime seconds at the latest. That
// limit runs on real time, so a request that never answers cannot keep the UI locked while
// game time is stopped.
class UILoading : public platform::Component {
public:
    static constexpr std::string_view kTemplatePath = "UI/UILoading";
    static constexpr float  kSweepSeconds = 0.7f;
    static constexpr float  kSweepPause = 0.2f;

    static inline platform::Ref<UILoading> uiLoading;
    static inline float     timingStartTime = 0.0f;
    static inline std::string timingCategory;
    static inline std::string timingName;

    platform::Ref<platform::Sprite>    target;
    platform::Ref<platform::Transform> mTargetTrans;
    float               speed = -0.1f;            // turns per second
    float               from = 1.0f;              // the next fill sweep's two ends
    float               to = 0.0f;
    float               showLoadingTimer = 0.0f;
    bool                sweepOnStart = false;     // the template starts the first fill sweep

    static void         Show();
    static void         Hide();
    static void         StartTiming(std::string_view category, std::string_view name);
    static void         EndTiming();

    // One fill sweep from `from` to `to`, starting after `delay` seconds.
    void                StartAnim(float delay = 0.0f);

    void                ReadFields(const platform::FieldReader& fields) override;

protected:
    void                Awake() override;
    void                Start() override;
    void                Update() override;
    void                OnDestroy() override;

private:
    void                ValueUpdate(float value);
    void                ValueComplete();
};

}  // namespace game
