#pragma once

#include "platform/sdk/Analytics.h"

#include <vector>

namespace platform {

// For tests: records every call. Init waits for FinishInit; CoverGame and UncoverGame play the
// SDK putting its own screen over the game and taking it away.
class FakeAnalytics : public Analytics {
public:
    struct Record {
        enum class Kind { Event, Purchase };
        Kind            kind = Kind::Event;
        std::string     name;                 // the event's name; empty for a purchase
        std::optional<float> valueToSum;
        float           amount = 0.0f;        // a purchase's
        std::string     currency;
        AnalyticsParameters parameters;
    };

    void                Init(InitHandler onInitComplete, HideHandler onHide) override;
    bool                IsInitialized() const override { return initialized; }
    void                ActivateApp() override { ++activations; }
    void                LogAppEvent(std::string_view eventName, std::optional<float> valueToSum,
                                    const AnalyticsParameters& parameters) override;
    void                LogPurchase(float amount, std::string_view currency, const AnalyticsParameters& parameters) override;

    // Commands.
    void                SetInitialized(bool value) { initialized = value; }
    // Ends a pending Init, successfully or not, and runs its handler.
    void                FinishInit(bool succeeded);
    void                CoverGame() const;
    void                UncoverGame() const;

    // What the game did.
    int                 InitCalls() const { return initCalls; }
    int                 Activations() const { return activations; }
    const std::vector<Record>& Records() const { return records; }
    void                ClearRecords() { records.clear(); }

private:
    InitHandler         initHandler;
    HideHandler         hideHandler;
    std::vector<Record> records;
    int                 initCalls = 0;
    int                 activations = 0;
    bool                initialized = false;
};

}  // namespace platform
