#pragma once

#include "platform/sdk/RewardedVideoAd.h"

#include <string_view>
#include <vector>

namespace platform {

class Settings;

// This machine's ads: a placeholder video instead of a network. A load answers after
// "ads.loadSeconds" (1) of real time; a shown video runs a countdown of "ads.videoSeconds" (5).
// With nobody at the screen (headless) "ads.outcome" decides what the viewer does: "reward"
// watches to the end and closes, "close" closes half way, "fail" makes the load fail, "hang"
// makes it never answer. The desktop front end sets a player at the screen, draws
// GetPlaceholder() and calls ClosePlaceholder from its close button; then the countdown's end
// only earns the reward. Settings are read at each load, so a run can change them on the way.
class LocalRewardedVideoAd : public RewardedVideoAd {
public:
    static constexpr std::string_view kOutcomeSetting = "ads.outcome";
    static constexpr std::string_view kLoadSecondsSetting = "ads.loadSeconds";
    static constexpr std::string_view kVideoSecondsSetting = "ads.videoSeconds";
    static constexpr float kDefaultLoadSeconds = 1.0f;
    static constexpr float kDefaultVideoSeconds = 5.0f;
    static constexpr std::string_view kNoFillMessage = "No fill";
    static constexpr std::string_view kOfflineMessage = "Network unreachable";
    static constexpr std::string_view kRewardType = "Reward";

    enum class Outcome { Reward, Close, Fail, Hang };

    // What the front end draws while a video plays.
    struct Placeholder {
        bool            showing = false;
        float           length = 0.0f;        // seconds of the countdown
        float           secondsLeft = 0.0f;
        bool            rewardEarned = false; // the countdown ran out
    };

    // Reads the process's settings.
                        LocalRewardedVideoAd();
    explicit            LocalRewardedVideoAd(const Settings& settings);

    void                Initialize(InitializationHandler onComplete) override;
    void                Subscribe(Events subscriber) override;
    void                LoadAd(const Request& request, std::string_view adUnitId) override;
    bool                IsLoaded() const override;
    void                Show() override;
    void                DeliverEvents() override;

    // The desktop front end's side.
    void                SetPlayerAtScreen(bool present) { playerAtScreen = present; }
    const Placeholder&  GetPlaceholder() const { return placeholder; }
    void                ClosePlaceholder();

    // "reward", "close", "fail" or "hang" in any letter case; anything else is logged and
    // counts as "reward".
    static Outcome      ParseOutcome(std::string_view text);

private:
    enum class State { Idle, Loading, Loaded, Showing };
    enum class EventKind { Loaded, FailedToLoad, Opening, Started, Rewarded, Closed };
    struct PendingEvent {
        EventKind       kind;
        std::string     message;
    };

    // Moves the load and the countdown on to the present.
    void                Advance();
    void                CloseVideo();
    void                Queue(EventKind kind, std::string_view message = {});
    void                Deliver(const PendingEvent& event) const;
    float               SecondsSetting(std::string_view key, float fallback) const;

    const Settings&     settings;
    Events              events;
    std::vector<PendingEvent> pending;
    std::vector<PendingEvent> delivering;     // reused so a frame's delivery does not allocate
    State               state = State::Idle;
    Outcome             outcome = Outcome::Reward;  // of the video being loaded or shown
    double              loadDue = 0.0;
    double              showStart = 0.0;
    bool                playerAtScreen = false;
    Placeholder         placeholder;
};

}  // namespace platform
