#pragma once

#include "platform/net/Reachability.h"

#include <optional>
#include <string_view>

namespace platform {

class Settings;

// This machine's answer: the setting "net.reachability" ("none", "carrier" or "lan") when given,
// so a player or a test can play offline; else a local-area network when some interface other
// than loopback is up with an address, and not reachable otherwise.
class LocalReachability : public Reachability {
public:
    static constexpr std::string_view kSetting = "net.reachability";

    // Reads the process's settings.
                        LocalReachability();
    explicit            LocalReachability(const Settings& settings);

    NetworkReachability InternetReachability() const override;

    // "none", "carrier", "lan" in any letter case; none for anything else.
    static std::optional<NetworkReachability> Parse(std::string_view word);

private:
    const Settings&     settings;
};

}  // namespace platform
