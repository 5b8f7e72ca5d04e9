/*
 * Turns the reward server's text into a status and a crystal count, where anything but a plain
 * number within the cap is refused and logged. With a cap of 500, " 120\n" grants 120, "000" owes
 * nothing and "501" is rejected.
 */
#include "services/native/RewardRestoreReply.h"

#include "platform/base/Log.h"

#include <algorithm>
#include <charconv>

namespace game {
namespace {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

RewardRestoreReply RewardRestoreReply::Parse(std::string_view body, std::int32_t maxCrystals) {
    RewardRestoreReply reply;
    reply.text = std::string(body);
    const std::string_view count = Trim(body);
    if (count.empty()) {
        reply.status = Status::NothingOwed;
        return reply;
    }
    // std::from_chars accepts a leading minus sign, so "-5" would parse as a number; the digit
    // check refuses it.
    const bool digitsOnly = std::all_of(count.begin(), count.end(), [](char c) { return c >= '0' && c <= '9'; });
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), value);
    // A number too long for 64 bits comes back as an error here, not as a wrapped value.
    if (!digitsOnly || error != std::errc{} || end != count.data() + count.size() || value > maxCrystals) {
        platform::Log::Errorf("Reward restore: refused the reply \"{}\" (a count from 1 to {} expected)", count,
                              maxCrystals);
        reply.status = Status::Rejected;
        return reply;
    }
    // The cast cannot lose anything: value is not negative and at most maxCrystals, itself 32 bits
    // wide.
    reply.crystals = static_cast<std::int32_t>(value);
    reply.status = value == 0 ? Status::NothingOwed : Status::Granted;
    return reply;
}

}  // namespace game
