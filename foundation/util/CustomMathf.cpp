/*
 * Implements the non-template half of the shared helpers: the critical roll, the draw behind the
 * weighted pick, text building, colour conversion and a recursive layer change. CriticalDamage
 * draws a roll, lets IsCriticalRoll judge it and rounds the new damage. DrawUpTo serves the
 * weighted pick in the header, which passes it the sum of the weights. No state is kept here apart
 * from what the random generator and the engine's time scale hold.
 */
#include "foundation/util/CustomMathf.h"

#include "platform/base/Random.h"
#include "platform/time/Time.h"

#include <cmath>
#include <limits>
#include <random>

namespace game {
namespace {

// Nearest integer, an exact half to the even neighbour, clamped to the int range.
int RoundHalfEvenToInt(float value) {
    // Converting NaN to int is undefined, so it is answered before any arithmetic.
    if (std::isnan(value)) {
        return 0;
    }
    float rounded = std::round(value);
    // std::round sends halves away from zero. Rounding half the value and doubling it lands on an
    // even number: 2.5 gives 1.25, then 1, then 2, while 3.5 gives 1.75, then 2, then 4.
    if (std::fabs(value - std::trunc(value)) == 0.5f) {
        rounded = 2.0f * std::round(value / 2.0f);
    }
    // The bound is 2^31, which a float holds exactly while the largest int does not fit one; a
    // cast from beyond the range would be undefined.
    if (rounded >= 2147483648.0f) {
        return std::numeric_limits<int>::max();
    }
    if (rounded < -2147483648.0f) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(rounded);
}

}  // namespace

bool CustomMathf::IsCriticalRoll(int roll, float criProbability) {
    const float scaled = static_cast<float>(roll) * 0.01f;
    // Equality counts as a crit: with 0.25 the rolls 0 to 25 pass, 26 of the 101 possible ones.
    return !(scaled > criProbability);
}

bool CustomMathf::CriticalDamage(int& damage, float criProbability, float criValue) {
    // Without this exit a probability of 0 would still crit on roll 0, since 0 is not above 0.
    if (criProbability == 0.0f || criValue == 0.0f) {
        return false;
    }
    const int roll = platform::Random::Range(0, 101);
    if (!IsCriticalRoll(roll, criProbability)) {
        return false;
    }
    // 3 x 1.5 is 4.5 and becomes 4; 5 x 1.5 is 7.5 and becomes 8.
    damage = RoundHalfEvenToInt(static_cast<float>(damage) * criValue);
    return true;
}

std::int64_t CustomMathf::DrawUpTo(std::int64_t sum) {
    // The upper bound of Range is exclusive, so sum + 1 has to fit an int. Larger sums use the
    // 64-bit distribution, whose upper bound is inclusive and needs no + 1.
    if (sum < std::numeric_limits<int>::max()) {
        return platform::Random::Range(0, static_cast<int>(sum) + 1);
    }
    std::uniform_int_distribution<std::int64_t> distribution(0, sum);
    return distribution(platform::Random::Generator());
}

std::string CustomMathf::GetCountString(float seconds) {
    // Infinity and NaN also become 0, which keeps the int casts below defined.
    const float t = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f;
    const float minutes = std::floor(t / 60.0f);
    const int secondsInMinute = static_cast<int>(std::floor(std::fmod(t, 60.0f)));
    const int hours = static_cast<int>(std::fmod(std::floor(minutes / 60.0f), 24.0f));
    const int minutesInHour = static_cast<int>(std::fmod(minutes, 60.0f));
    // 3661 seconds show as "01:01", hours and minutes. 86490 seconds wrap to hour 0 and so take
    // the other form, "01:30", minutes and seconds.
    if (hours > 0) {
        return platform::TextFormat::Format("{0:00}:{1:00}", hours, minutesInHour);
    }
    return platform::TextFormat::Format("{0:00}:{1:00}", minutesInHour, secondsInMinute);
}

std::string CustomMathf::StringCsvArray(std::span<const std::string> texts) {
    std::string line;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0) {
            line += ',';
        }
        const std::string& text = texts[i];
        if (text.find_first_of("\",") == std::string::npos) {
            line += text;
            continue;
        }
        line += '"';
        for (const char c : text) {
            // A quote inside a quoted field is doubled: a"b is written as "a""b".
            if (c == '"') {
                line += '"';
            }
            line += c;
        }
        line += '"';
    }
    return line;
}

std::string CustomMathf::ColorToHexString(int r, int g, int b) {
    return platform::TextFormat::Format("[{0:X2}{1:X2}{2:X2}]", std::clamp(r, 0, 255), std::clamp(g, 0, 255),
                                        std::clamp(b, 0, 255));
}

std::string CustomMathf::GenerateID(int len) {
    static constexpr std::string_view kAlphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ01234567";
    std::string id;
    if (len <= 0) {
        return id;
    }
    id.reserve(static_cast<std::size_t>(len));
    for (int i = 0; i < len; ++i) {
        // The exclusive upper bound keeps the index within the 60 characters.
        id += kAlphabet[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(kAlphabet.size())))];
    }
    return id;
}

std::string CustomMathf::ColorToHexString(const platform::Color& color) {
    // The cast drops the fraction: 0.5 gives 127.5, then 127, shown as 7F.
    const auto channel = [](float value) { return static_cast<int>(value * 255.0f); };
    return StringFormat("[{0:X2}{1:X2}{2:X2}]", channel(color.r), channel(color.g), channel(color.b));
}

platform::Color CustomMathf::IntToColor(int r, int g, int b, int a) {
    // The float divisor keeps the fraction: 51 becomes 0.2, where integer division would give 0.
    return platform::Color(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
}

void CustomMathf::SetTimeScale(float scale) {
    platform::Time::SetTimeScale(scale);
}

platform::GameObject& CustomMathf::GetTopLevelParent(platform::GameObject& object) {
    return object.GetTransform().Root().GetGameObject();
}

void CustomMathf::SetLayerAll(platform::GameObject& object, int layer) {
    object.SetLayer(layer);
    for (platform::Transform* child : object.GetTransform().Children()) {
        SetLayerAll(child->GetGameObject(), layer);
    }
}

}  // namespace game
