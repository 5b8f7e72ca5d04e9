#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/time/Routine.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Widget.h"
#include "services/ads/AdsResult.h"

#include <functional>
#include <string>

namespace game {

// A lobby button that slides in from the right edge (the rewarded video, the gacha). It can be
// pressed only once it has slid in. The video button also runs the video request.
class LobbyEventButton : public platform::Component {
public:
    using ResultCallback = std::function<void(bool success)>;
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr std::string_view kNoNetworkKey = "nwCH";
    static constexpr std::string_view kNoVideoKey = "adCH";

    platform::Ref<platform::Widget>        widget;
    platform::Ref<platform::BoxCollider2D> boxCollider2D;
    bool                isShow = false;
    float               showRandomMachine = 330.0f;
    ResultCallback      resultCallback;

    void                Show();
    void                Hide();
    void                MoveFinish();
    // Plays a rewarded video; the handler hears whether it earned the reward.
    void                ShowAds(ResultCallback callback);

    void                ReadFields(const platform::FieldReader& fields) override;
    bool                WantsUpdate() const override { return false; }

protected:
    void                Awake() override;

private:
    // Both ends of the slide are fixed, so a slide cut short by the other one cannot drift.
    void                Slide(const platform::Vector3& to);
    platform::Vector3   HiddenPosition() const;
    void                OnVideoResult(AdsResult result);
    platform::Routine   DeliverResult(bool success);

    platform::Vector3   shownPosition;
};

}  // namespace game
