#pragma once

#include "platform/sdk/Analytics.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace platform {

// This machine's analytics: every activation, event and purchase becomes one JSON line appended
// to "analytics.jsonl" in the player's data folder, for a developer to read. It starts at once
// and has no screen of its own, so the hide handler is never called. A file that cannot be
// written is logged once and the events are dropped; the game goes on.
//   {"kind":"event","name":"StageClear","parameters":{"fb_content_id":"Stage 7",...}}
//   {"kind":"event","name":"fb_mobile_spent_credits","valueToSum":30.0,"parameters":{...}}
//   {"kind":"purchase","amount":1.99,"currency":"USD","parameters":{...}}
//   {"kind":"activateApp"}
// Each line also carries "time", the UTC time of the call.
class LocalAnalytics : public Analytics {
public:
    static constexpr std::string_view kFileName = "analytics.jsonl";

    // Writes into the data folder as it is at each call.
                        LocalAnalytics() = default;
    // Writes into the given file.
    explicit            LocalAnalytics(std::filesystem::path file);

    void                Init(InitHandler onInitComplete, HideHandler onHide) override;
    bool                IsInitialized() const override { return initialized; }
    void                ActivateApp() override;
    void                LogAppEvent(std::string_view eventName, std::optional<float> valueToSum,
                                    const AnalyticsParameters& parameters) override;
    void                LogPurchase(float amount, std::string_view currency, const AnalyticsParameters& parameters) override;

    // Where the next line goes; none when the data folder cannot be made.
    std::optional<std::filesystem::path> FilePath() const;

private:
    void                AppendLine(std::string_view line);

    std::optional<std::filesystem::path> file;
    bool                initialized = false;
    bool                reportedWriteFailure = false;
};

}  // namespace platform
