/*
 * Runs a rewarded video as a state machine over real time: Idle, Loading, Loaded, Showing and back
 * to Idle. LoadAd and Show set the state and note the times, and Advance compares those with the
 * clock to make the transitions that are due. Changes are queued as events that reach the
 * subscriber only through DeliverEvents, so a load finishes only if that is called again after the
 * load is due.
 */
#include "platform/sdk/LocalRewardedVideoAd.h"

#include "platform/base/Log.h"
#include "platform/sdk/NetworkReachability.h"
#include "platform/storage/Settings.h"
#include "platform/time/Time.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace platform {
namespace {

double Now() {
    return Time::RealtimeAsDouble();
}

// The four-iterator std::equal also compares lengths, so "rewards" does not match "reward". The
// casts matter because std::tolower is undefined for negative char values.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

LocalRewardedVideoAd::LocalRewardedVideoAd() : LocalRewardedVideoAd(Settings::Current()) {}

LocalRewardedVideoAd::LocalRewardedVideoAd(const Settings& source) : settings(source) {}

void LocalRewardedVideoAd::Initialize(InitializationHandler onComplete) {
    if (onComplete) {
        onComplete(InitializationStatus{{"LocalRewardedVideoAd", AdapterStatus{true, "placeholder video"}}});
    }
}

void LocalRewardedVideoAd::Subscribe(Events subscriber) {
    events = std::move(subscriber);
}

void LocalRewardedVideoAd::LoadAd(const Request& request, std::string_view adUnitId) {
    (void)request;
    if (state == State::Showing) {
        Log::Warningf("Rewarded video load for '{}' ignored: a video is showing", adUnitId);
        return;
    }
    if (!NetworkReachability::Current().IsReachable()) {
        // Going offline also gives up a video that was already loaded: Show is refused until a
        // later load succeeds.
        state = State::Idle;
        Queue(EventKind::FailedToLoad, kOfflineMessage);
        return;
    }
    // The outcome is fixed here and also governs the showing that follows; the video's length is
    // read later, in Show.
    outcome = ParseOutcome(settings.GetString(kOutcomeSetting, "reward"));
    loadDue = Now() + SecondsSetting(kLoadSecondsSetting, kDefaultLoadSeconds);
    state = State::Loading;
}

bool LocalRewardedVideoAd::IsLoaded() const {
    return state == State::Loaded;
}

void LocalRewardedVideoAd::Show() {
    if (state != State::Loaded) {
        Log::Warning("Rewarded video show ignored: no video is loaded");
        return;
    }
    state = State::Showing;
    showStart = Now();
    placeholder = Placeholder{true, SecondsSetting(kVideoSecondsSetting, kDefaultVideoSeconds), 0.0f, false};
    placeholder.secondsLeft = placeholder.length;
    Queue(EventKind::Opening);
    Queue(EventKind::Started);
}

void LocalRewardedVideoAd::DeliverEvents() {
    // The list being handed out must not be swapped or cleared while the loop below walks it.
    if (!delivering.empty()) {
        return;  // called again from inside a handler: the outer call is still handing out
    }
    // Advancing before the swap lets a load or countdown that has just come due be delivered in
    // this same call.
    Advance();
    // Handlers may load or show again, which queues more: those wait for the next delivery.
    delivering.swap(pending);
    for (const PendingEvent& event : delivering) {
        Deliver(event);
    }
    delivering.clear();
}

void LocalRewardedVideoAd::ClosePlaceholder() {
    if (state != State::Showing) {
        return;
    }
    // Catches up first, so a countdown that ran out since the last delivery still earns its reward
    // before Closed is queued. Advance may close the video itself, hence the second check, which
    // prevents a second Closed.
    Advance();
    if (state == State::Showing) {
        CloseVideo();
    }
}

LocalRewardedVideoAd::Outcome LocalRewardedVideoAd::ParseOutcome(std::string_view text) {
    for (const auto& [name, value] : {std::pair{"reward", Outcome::Reward}, std::pair{"close", Outcome::Close},
                                      std::pair{"fail", Outcome::Fail}, std::pair{"hang", Outcome::Hang}}) {
        if (EqualsIgnoringCase(text, name)) {
            return value;
        }
    }
    Log::Warningf("Setting {} = '{}' is not reward, close, fail or hang; using reward", kOutcomeSetting, text);
    return Outcome::Reward;
}

void LocalRewardedVideoAd::Advance() {
    const double now = Now();
    if (state == State::Loading && outcome != Outcome::Hang && now >= loadDue) {
        if (outcome == Outcome::Fail) {
            state = State::Idle;
            Queue(EventKind::FailedToLoad, kNoFillMessage);
        } else {
            state = State::Loaded;
            Queue(EventKind::Loaded);
        }
    }
    if (state != State::Showing) {
        return;
    }
    const float elapsed = static_cast<float>(now - showStart);
    placeholder.secondsLeft = std::max(0.0f, placeholder.length - elapsed);
    // Tested before the reward, so a late call cannot reward a viewer who closes: with a length of
    // 5, the video closes at 2.5 seconds, and a first call at 6 seconds also ends here.
    if (!playerAtScreen && outcome == Outcome::Close && elapsed >= placeholder.length * 0.5f) {
        CloseVideo();
        return;
    }
    // The flag keeps the reward to one per showing, since with a player at the screen the video
    // stays in Showing after the countdown ends.
    if (elapsed >= placeholder.length && !placeholder.rewardEarned) {
        placeholder.rewardEarned = true;
        Queue(EventKind::Rewarded, kRewardType);
        if (!playerAtScreen) {
            CloseVideo();
        }
    }
}

void LocalRewardedVideoAd::CloseVideo() {
    state = State::Idle;
    placeholder = Placeholder{};
    Queue(EventKind::Closed);
}

void LocalRewardedVideoAd::Queue(EventKind kind, std::string_view message) {
    pending.push_back(PendingEvent{kind, std::string(message)});
}

void LocalRewardedVideoAd::Deliver(const PendingEvent& event) const {
    switch (event.kind) {
    case EventKind::Loaded:
        Raise(events.loaded);
        break;
    case EventKind::FailedToLoad:
        Raise(events.failedToLoad, event.message);
        break;
    case EventKind::Opening:
        Raise(events.opening);
        break;
    case EventKind::Started:
        Raise(events.started);
        break;
    case EventKind::Rewarded:
        // The queued message carries the reward's type here; the amount is fixed at 1.
        Raise(events.rewarded, event.message, 1.0);
        break;
    case EventKind::Closed:
        Raise(events.closed);
        break;
    }
}

// Zero is accepted and means due at once; only negative values fall back to the default.
float LocalRewardedVideoAd::SecondsSetting(std::string_view key, float fallback) const {
    const float seconds = settings.GetFloat(key, fallback);
    if (seconds < 0.0f) {
        Log::Warningf("Setting {} = {} is negative; using {}", key, seconds, fallback);
        return fallback;
    }
    return seconds;
}

}  // namespace platform
