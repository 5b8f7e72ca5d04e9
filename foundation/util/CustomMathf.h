#pragma once

#include "foundation/table/CsvLine.h"
#include "foundation/util/RecordCodec.h"
#include "foundation/util/SerializableRecord.h"
#include "platform/assets/Instantiate.h"
#include "platform/base/Log.h"
#include "platform/math/Color.h"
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
    // Copies of a template, handing back the component T on the copy's root (not its children),
    // or null when the template is missing or its root has no T.
    template <typename T>
    static T*           Spawn(const platform::PrefabRef& prefab) {
        return RootComponent<T>(prefab ? platform::Instantiate(*prefab) : nullptr, prefab);
    }
    template <typename T>
    static T*           Spawn(const platform::PrefabRef& prefab, const platform::Vector3& position) {
        platform::GameObject* copy = prefab ? platform::Instantiate(*prefab) : nullptr;
        if (copy != nullptr) {
            copy->GetTransform().SetPosition(position);
        }
        return RootComponent<T>(copy, prefab);
    }
    template <typename T>
    static T*           Spawn(const platform::PrefabRef& prefab, const platform::Vector3& position,
                              const platform::Quaternion& rotation) {
        return RootComponent<T>(prefab ? platform::Instantiate(*prefab, position, rotation) : nullptr, prefab);
    }
    // Attached to the parent (if any) keeping its world placement, then placed locally.
    template <typename T>
    static T*           Spawn(const platform::PrefabRef& prefab, platform::Transform* parent,
                              const platform::Vector3& localPosition, const platform::Quaternion& localRotation,
                              const platform::Vector3& localScale) {
        platform::GameObject* copy = prefab ? platform::Instantiate(*prefab, parent) : nullptr;
        if (copy != nullptr) {
            platform::Transform& placement = copy->GetTransform();
            placement.SetLocalPosition(localPosition);
            placement.SetLocalRotation(localRotation);
            placement.SetLocalScale(localScale);
        }
        return RootComponent<T>(copy, prefab);
    }
    // The usual form: a child exactly at the parent's origin, unrotated and unscaled.
    template <typename T>
    static T*           Spawn(const platform::PrefabRef& prefab, platform::Transform* parent) {
        return Spawn<T>(prefab, parent, platform::Vector3::Zero(), platform::Quaternion::Identity(),
                        platform::Vector3::One());
    }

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
    // The fields of one line of the table format as T (text, int or float); none when one does
    // not convert. The format's rules live in CsvLine.
    template <typename T>
    static std::optional<std::vector<T>> SplitCsvLine(std::string_view line, bool includeEmpty, std::string_view defaultValue) {
        return CsvLine::SplitCsvLine<T>(line, includeEmpty, defaultValue);
    }
    // "[RRGGBB]" colour markup, each channel clamped to 0-255.
    static std::string  ColorToHexString(int r, int g, int b);
    // "[RRGGBB]" from a float colour: channels x 255, truncated, not clamped; alpha ignored.
    static std::string  ColorToHexString(const platform::Color& color);
    // Channels 0-255 divided by 255.
    static platform::Color IntToColor(int r, int g, int b, int a);
    // len characters from a-z, A-Z and 0-7; empty for len <= 0.
    static std::string  GenerateID(int len);

    // The engine's global time scale: 0 stops game time, 1 is normal speed.
    static void         SetTimeScale(float scale);
    static platform::GameObject& GetTopLevelParent(platform::GameObject& object);
    // The layer on the object and all of its descendants.
    static void         SetLayerAll(platform::GameObject& object, int layer);

private:
    template <typename T>
    static T*           RootComponent(platform::GameObject* copy, const platform::PrefabRef& prefab) {
        if (!prefab) {
            platform::Log::Error("Spawn: no template given");
            return nullptr;
        }
        return copy != nullptr ? copy->GetComponent<T>() : nullptr;
    }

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
