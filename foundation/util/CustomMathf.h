#pragma once

#include "foundation/util/RecordCodec.h"
#include "foundation/util/SerializableRecord.h"
#include "platform/base/Log.h"
#include "platform/crypto/Base64.h"
#include "platform/text/TextFormat.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

// The small helpers the whole game shares: the critical roll, the weighted pick, saved records
// as bytes and Base64 text, and a few texts. Every draw goes through platform::Random.
class CustomMathf {
public:
    // Rolls a critical hit; on a crit the damage becomes damage x criValue, an exact half
    // rounding to the even neighbour. A probability of 0 or a multiplier of 0 never crits.
    static bool         CriticalDamage(int& damage, float criProbability, float criValue);
    // Whether a roll of 0-100 is a crit: roll x 0.01 in single precision not above criProbability.
    static bool         IsCriticalRoll(int roll, float criProbability);

    // A key drawn with chance weight / (sum + 1); the heaviest pair, last after the sort, also
    // takes the draw equal to the sum. Weight 0 is never drawn unless every weight is 0.
    template <typename T>
    static T            WeightedRandomizer(const std::map<T, int>& table) {
        return PickFrom(RandomSort(table));
    }
    template <typename T>
    static T            WeightedRandomizer(const std::vector<std::pair<T, int>>& table) {
        return PickFrom(RandomSort(table));
    }

    // The pairs sorted by weight ascending; equal weights keep their order.
    template <typename T>
    static std::vector<std::pair<T, int>> RandomSort(const std::map<T, int>& table) {
        return RandomSort(std::vector<std::pair<T, int>>(table.begin(), table.end()));
    }
    template <typename T>
    static std::vector<std::pair<T, int>> RandomSort(std::vector<std::pair<T, int>> pairs) {
        std::stable_sort(pairs.begin(), pairs.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
        return pairs;
    }

    template <SerializableRecord T>
    static std::vector<std::uint8_t> SerializeToByte(const T& record) {
        return RecordCodec::Encode(record);
    }
    template <SerializableRecord T>
    static std::string  SerializeToString(const T& record) {
        return platform::Base64::Encode(RecordCodec::Encode(record));
    }
    template <SerializableRecord T>
    static std::optional<T> DeserializeFromByte(std::span<const std::uint8_t> bytes) {
        return RecordCodec::Decode<T>(bytes);
    }
    template <SerializableRecord T>
    static std::optional<T> DeserializeFromString(std::string_view text) {
        const std::optional<std::vector<std::uint8_t>> bytes = platform::Base64::Decode(text);
        if (!bytes) {
            RecordCodec::LogFailure(T::kRecordId, "the text is not Base64");
            return std::nullopt;
        }
        return RecordCodec::Decode<T>(*bytes);
    }

    template <typename... Args>
    static std::string  StringFormat(std::string_view format, const Args&... args) {
        return platform::TextFormat::Format(format, args...);
    }

    // "mm:ss", or "hh:mm" from one hour on; hours wrap at a day. Negative time shows as 00:00.
    static std::string  GetCountString(float seconds);
    // One line of the table format: comma-separated, a field with a quote or comma quoted.
    static std::string  StringCsvArray(std::span<const std::string> texts);
    // "[RRGGBB]" colour markup, each channel clamped to 0-255.
    static std::string  ColorToHexString(int r, int g, int b);
    // len characters from a-z, A-Z and 0-7; empty for len <= 0.
    static std::string  GenerateID(int len);

private:
    // An integer from 0 to sum inclusive.
    static std::int64_t DrawUpTo(std::int64_t sum);

    template <typename T>
    static T            PickFrom(const std::vector<std::pair<T, int>>& sorted) {
        if (sorted.empty()) {
            platform::Log::Error("WeightedRandomizer: empty table");
            return T{};
        }
        std::int64_t sum = 0;
        for (const auto& pair : sorted) {
            if (pair.second < 0) {
                platform::Log::Errorf("WeightedRandomizer: negative weight {} counts as 0", pair.second);
            }
            sum += std::max(pair.second, 0);
        }
        std::int64_t draw = DrawUpTo(sum);
        for (const auto& [key, weight] : sorted) {
            if (draw < weight) {
                return key;
            }
            draw -= std::max(weight, 0);
        }
        return sorted.back().first;
    }
};

}  // namespace game
