#include "platform/sdk/LocalAnalytics.h"

#include "platform/base/Log.h"
#include "platform/storage/AppFolders.h"

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

Json Line(std::string_view kind) {
    Json line;
    line["kind"] = kind;
    line["time"] = fmt::format("{:%Y-%m-%dT%H:%M:%SZ}",
                               std::chrono::time_point_cast<std::chrono::seconds>(std::chrono::system_clock::now()));
    return line;
}

Json ParametersJson(const AnalyticsParameters& parameters) {
    Json object = Json::object();
    for (const auto& [name, value] : parameters) {
        Json& slot = object[name];
        std::visit([&slot](const auto& held) { slot = held; }, value);
    }
    return object;
}

std::string Dump(const Json& line) {
    // Text that is not UTF-8 is replaced rather than thrown on: a bad item name loses a letter,
    // not the game.
    return line.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

LocalAnalytics::LocalAnalytics(std::filesystem::path target) : file(std::move(target)) {}

void LocalAnalytics::Init(InitHandler onInitComplete, HideHandler onHide) {
    (void)onHide;
    initialized = true;
    if (onInitComplete) {
        onInitComplete();
    }
}

void LocalAnalytics::ActivateApp() {
    AppendLine(Dump(Line("activateApp")));
}

void LocalAnalytics::LogAppEvent(std::string_view eventName, std::optional<float> valueToSum,
                                 const AnalyticsParameters& parameters) {
    Json line = Line("event");
    line["name"] = eventName;
    if (valueToSum) {
        line["valueToSum"] = *valueToSum;
    }
    line["parameters"] = ParametersJson(parameters);
    AppendLine(Dump(line));
}

void LocalAnalytics::LogPurchase(float amount, std::string_view currency, const AnalyticsParameters& parameters) {
    Json line = Line("purchase");
    line["amount"] = amount;
    line["currency"] = currency;
    line["parameters"] = ParametersJson(parameters);
    AppendLine(Dump(line));
}

std::optional<std::filesystem::path> LocalAnalytics::FilePath() const {
    if (file) {
        return file;
    }
    const std::optional<std::filesystem::path> folder = AppFolders::EnsureDataFolder();
    if (!folder) {
        return std::nullopt;
    }
    return *folder / kFileName;
}

void LocalAnalytics::AppendLine(std::string_view line) {
    const std::optional<std::filesystem::path> target = FilePath();
    bool written = false;
    if (target) {
        std::error_code ignored;
        std::filesystem::create_directories(target->parent_path(), ignored);
        std::ofstream out(*target, std::ios::app | std::ios::binary);
        out << line << '\n';
        out.flush();
        written = static_cast<bool>(out);
    }
    if (!written && !reportedWriteFailure) {
        reportedWriteFailure = true;
        Log::Errorf("Analytics events can't be written to '{}'; they are dropped",
                    target ? target->string() : std::string("the data folder"));
    }
}

}  // namespace platform
