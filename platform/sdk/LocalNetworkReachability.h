#pragma once

#include "platform/sdk/NetworkReachability.h"

#include <string_view>

namespace platform {

class Settings;

// This machine's answer: a desktop is taken to be on its local network unless the setting
// "network.reachable" says false, which is how a player or a run tries the offline paths.
// The setting is read at every question, so it can change while the game runs.
class LocalNetworkReachability : public NetworkReachability {
public:
    static constexpr std::string_view kReachableSetting = "network.reachable";

    // Reads the process's settings.
                        LocalNetworkReachability();
    explicit            LocalNetworkReachability(const Settings& settings);

    Reachability        InternetReachability() const override;

private:
    const Settings&     settings;
};

}  // namespace platform
