#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The ads SDK's rewarded video: one video is loaded for an ad unit, then shown full screen; what
// happens to it comes back as events. Events are delivered on the main loop only: an
// implementation queues what it learns and hands it out in DeliverEvents, which the game's ad
// manager calls once a frame. A test's fake delivers its commands at once instead.
class RewardedVideoAd {
public:
    struct AdapterStatus {
        bool            ready = false;
        std::string     description;
    };
    // Adapter name -> its state once the SDK has started.
    using InitializationStatus = std::map<std::string, AdapterStatus, std::less<>>;
    using InitializationHandler = std::function<void(const InitializationStatus&)>;

    // What a load asks for; the game sends no targeting.
    struct Request {
        std::vector<std::string> keywords;
    };

    // The seven events of a video, in the order a game subscribes them. Any may be left empty.
    struct Events {
        std::function<void()> loaded;
        std::function<void(const std::string& message)> failedToLoad;
        std::function<void()> opening;        // the video takes the screen
        std::function<void()> started;        // it begins to play
        std::function<void(const std::string& type, double amount)> rewarded;
        std::function<void()> closed;         // the screen is the game's again
        std::function<void()> leavingApplication;
    };

    virtual             ~RewardedVideoAd() = default;

    virtual void        Initialize(InitializationHandler onComplete) = 0;
    // Replaces the subscriber of every event.
    virtual void        Subscribe(Events events) = 0;
    // Starts loading one video; loaded or failedToLoad follows.
    virtual void        LoadAd(const Request& request, std::string_view adUnitId) = 0;
    virtual bool        IsLoaded() const = 0;
    // Shows the loaded video; without one nothing happens (and nothing is reported).
    virtual void        Show() = 0;
    virtual void        DeliverEvents() = 0;

    // The installed implementation; a LocalRewardedVideoAd until another is installed.
    static RewardedVideoAd& Current();
    // Replaces the current implementation; none puts the local one back.
    static void         Install(std::unique_ptr<RewardedVideoAd> ads);

protected:
    // Calls a subscriber through a copy, so one that subscribes anew from inside its handler
    // does not pull the running function from under itself.
    template <typename Handler, typename... Args>
    static void         Raise(const Handler& handler, const Args&... args) {
                            if (const Handler copy = handler) {
                                copy(args...);
                            }
                        }
};

}  // namespace platform
