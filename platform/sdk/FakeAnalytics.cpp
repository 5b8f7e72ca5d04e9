/*
 * Stores handlers and calls in memory, so a test decides when start-up ends and when the game is
 * covered.
 */
#include "platform/sdk/FakeAnalytics.h"

#include <utility>

namespace platform {

void FakeAnalytics::Init(InitHandler onInitComplete, HideHandler onHide) {
    ++initCalls;
    initHandler = std::move(onInitComplete);
    hideHandler = std::move(onHide);
}

void FakeAnalytics::LogAppEvent(std::string_view eventName, std::optional<float> valueToSum,
                                const AnalyticsParameters& parameters) {
    records.push_back(Record{Record::Kind::Event, std::string(eventName), valueToSum, 0.0f, {}, parameters});
}

void FakeAnalytics::LogPurchase(float amount, std::string_view currency, const AnalyticsParameters& parameters) {
    records.push_back(Record{Record::Kind::Purchase, {}, std::nullopt, amount, std::string(currency), parameters});
}

// The result is stored before the handler runs, so the handler can read it through IsInitialized.
void FakeAnalytics::FinishInit(bool succeeded) {
    initialized = succeeded;
    // Emptied before the call: a second FinishInit runs nothing, and a handler that calls Init
    // again keeps its new handler.
    if (const InitHandler handler = std::exchange(initHandler, nullptr)) {
        handler();
    }
}

void FakeAnalytics::CoverGame() const {
    if (hideHandler) {
        hideHandler(false);
    }
}

void FakeAnalytics::UncoverGame() const {
    if (hideHandler) {
        hideHandler(true);
    }
}

}  // namespace platform
