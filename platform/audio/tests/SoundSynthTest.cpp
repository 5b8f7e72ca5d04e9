/*
 * Renders clips by name and measures the samples, with no mixer or engine involved. The first
 * tests take their names and lengths from the game's own sound descriptions and hold each clip to
 * its recipe's level, its length and a character distinct from the others. The rest use fixed
 * names to check late parts of long clips, loop seams, the fallback for unlisted names and the
 * balance between shots and hits. A clip added to the sound folder is therefore tested without any
 * change here.
 */
#include "platform/audio/SoundRecipes.h"
#include "platform/audio/SoundSynth.h"
#include "platform/audio/tests/SoundMeasure.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace platform {
namespace {

using testing::Clicks;
using testing::LoudnessDb;
using testing::Peak;
using testing::PrintDistance;
using testing::PrintOf;

struct ShippedClip {
    std::string         name;
    float               length = 0.0f;
};

// The clips the game describes in its sound folder, as the game reads them.
std::vector<ShippedClip> ShippedClips() {
    std::vector<ShippedClip> clips;
    // GAME_DATA_DIR has to be set in the environment and name the folder that contains Resources.
    const std::filesystem::path folder = std::filesystem::path(std::getenv("GAME_DATA_DIR")) / "Resources" / "Sound";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream file(entry.path());
        // Each entry directly in the folder is read as JSON. A malformed file, or one lacking name
        // or length, throws and so fails the test that asked for the list.
        const nlohmann::json description = nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(file), {}));
        clips.push_back({description.at("name").get<std::string>(), description.at("length").get<float>()});
    }
    return clips;
}

// Rounds instead of truncating: a length such as 0.7f is not exact in binary, and a product just
// under a whole number would otherwise lose a sample.
std::size_t Frames(float seconds) {
    return static_cast<std::size_t>(std::lround(seconds * SoundSynth::kSampleRate));
}

// The loudness of the 10 ms starting at a time.
float LoudnessAt(const std::vector<float>& samples, float seconds) {
    // Clamping keeps both iterators inside the samples. The 441 samples taken are exactly one
    // LoudnessDb window; a shorter or empty slice holds no full window and reads as the floor of
    // -120 dB.
    const std::size_t from = std::min(Frames(seconds), samples.size());
    return LoudnessDb(std::vector<float>(samples.begin() + static_cast<long>(from),
                                         samples.begin() + static_cast<long>(std::min(samples.size(), from + 441))));
}

TEST(SoundSynthTest, EveryShippedClipHasARecipeOfItsOwnAndLastsItsDeclaredLength) {
    const std::vector<ShippedClip> clips = ShippedClips();
    // Guards against a folder that is empty or partly filled, for which the loop below would pass
    // with little or nothing checked.
    ASSERT_GE(clips.size(), 46u);
    for (const ShippedClip& clip : clips) {
        SCOPED_TRACE(clip.name);
        const SoundRecipe* recipe = SoundRecipes::Find(clip.name);
        // ASSERT rather than EXPECT, because the recipe is dereferenced below.
        ASSERT_NE(recipe, nullptr) << "not a stand-in guessed from the name";
        const std::vector<float> samples = SoundSynth::Render(clip.name, clip.length);
        EXPECT_EQ(samples.size(), Frames(clip.length));
        EXPECT_LE(Peak(samples), 0.8913f) << "never above -1 dBFS";
        EXPECT_LE(LoudnessDb(samples), recipe->levelDb + 0.1f);
        // The allowance is wider downwards because brief spikes can reach the peak limit while the
        // loudest 10 ms still average well below the recipe's level.
        EXPECT_GE(LoudnessDb(samples), recipe->levelDb - 4.0f) << "only a spiky sound is kept quieter";
        // Loops are exempt: their last sample leads back into the first instead of into silence.
        if (!recipe->loop) {
            EXPECT_LT(std::fabs(samples.back()), 1.0e-4f) << "a one-shot ends in silence";
        }
    }
}

TEST(SoundSynthTest, APlayerCanTellEveryShippedClipFromEveryOther) {
    // A clip made by the recipe of another (only its pitch nudged) measures under 0.5; sounds a
    // listener tells apart at once, well over 1.5.
    constexpr float kDistinct = 1.2f;
    std::vector<std::pair<std::string, testing::SoundPrint>> prints;
    for (const ShippedClip& clip : ShippedClips()) {
        // Each clip is rendered and analysed once, up front, since the comparison below visits
        // every pair: 46 clips already make 1035.
        prints.emplace_back(clip.name, PrintOf(SoundSynth::Render(clip.name, clip.length)));
    }
    for (std::size_t first = 0; first < prints.size(); ++first) {
        for (std::size_t second = first + 1; second < prints.size(); ++second) {
            EXPECT_GT(PrintDistance(prints[first].second, prints[second].second), kDistinct)
                << prints[first].first << " sounds like " << prints[second].first;
        }
    }
}

TEST(SoundSynthTest, LongClipsAreHeardToTheirEnd) {
    struct Case {
        const char*     name;
        float           length;
        float           at;                     // seconds
        float           withinDb;               // of the clip's loudest
        const char*     why;
    };
    const Case cases[] = {
        {"Ingame_wave", 2.0f, 1.5f, 6.0f, "the horn holds until the wave comes"},
        {"UI_fanfare", 2.5f, 2.0f, 12.0f, "the fanfare's last note rings on"},
        {"Ingame_levelup", 1.5f, 1.0f, 20.0f, "the level-up chord rings out"},
        {"Gun_Reload", 0.8f, 0.62f, 12.0f, "the bolt goes home at the end of the reload"},
    };
    for (const Case& c : cases) {
        // For Ingame_wave, the 10 ms from 1.5 seconds must lie less than 6 dB below the clip's
        // loudest 10 ms, which is about half its amplitude.
        const std::vector<float> samples = SoundSynth::Render(c.name, c.length);
        EXPECT_GT(LoudnessAt(samples, c.at), LoudnessDb(samples) - c.withinDb) << c.name << ": " << c.why;
    }
}

TEST(SoundSynthTest, TheThemesAndLoopsRunOnWithoutAClick) {
    for (const char* theme : {"BGM_Ingame", "BGM_Lobby"}) {
        const std::vector<float> samples = SoundSynth::Render(theme, 0.0f);
        EXPECT_EQ(Clicks(samples, true), 0) << theme << ", its seam included";
    }
    // The themes appear here again; the other loops are not scanned for clicks and face only this
    // seam test.
    for (const char* loop : {"BGM_Ingame", "BGM_Lobby", "FlameThrower_Loop", "IceThrower_Loop", "Player_Run", "Helicopter_Engine"}) {
        const std::vector<float> samples = SoundSynth::Render(loop, 0.0f);
        float largestStep = 0.0f;
        for (std::size_t at = 1; at < samples.size(); ++at) {
            largestStep = std::max(largestStep, std::fabs(samples[at] - samples[at - 1]));
        }
        // Going from the last sample back to the first may be no larger a step than the biggest
        // one inside the clip, so the allowance follows how rough the sound itself is.
        EXPECT_LE(std::fabs(samples.front() - samples.back()), largestStep) << loop << ": the seam is no jump";
    }
}

TEST(SoundSynthTest, ANameWithoutARecipeGetsTheSoundOfItsKind) {
    struct Case {
        const char*     name;
        const char*     soundsLike;
        bool            loop;
    };
    const Case cases[] = {
        {"Enemy_Hit_03", "hit", false},
        {"Laser_Loop", "loop", true},
        {"Boss_Theme", "music", true},
        {"Rifle_Fire_02", "shot", false},
        {"Mystery", "blip", false},
    };
    for (const Case& c : cases) {
        // Confirms that the name really is unlisted, so what ForClip returns next is the fallback
        // and not a recipe of its own.
        EXPECT_EQ(SoundRecipes::Find(c.name), nullptr) << c.name;
        const SoundRecipe& recipe = SoundRecipes::ForClip(c.name);
        EXPECT_EQ(recipe.name, c.soundsLike) << c.name;
        EXPECT_EQ(recipe.loop, c.loop) << c.name;
        EXPECT_EQ(SoundSynth::Render(c.name, 0.7f).size(), Frames(0.7f)) << c.name << ": its own length, whatever the kind's";
    }
    EXPECT_NE(SoundSynth::Render("Mystery", 0.2f), SoundSynth::Render("Mystery_2", 0.2f)) << "names seed their own noise";
    // The same name must give identical samples on every render, so the noise cannot come from a
    // source that moves on between calls.
    EXPECT_EQ(SoundSynth::Render("Mystery", 0.2f), SoundSynth::Render("Mystery", 0.2f));
}

// The guns play their shots at half volume and the hits at full (Gun, NpcCharacter).
TEST(SoundLevelsTest, EveryShotOfThePlayersIsLouderThanTheHitItCauses) {
    // About -6.02 dB. Gains multiply, so in decibels this is simply added: a shot measured at -10
    // dB counts as -16.02, and the critical hit must then lie below -17.02.
    const float halfVolume = 20.0f * std::log10(0.5f);
    const float hit = LoudnessDb(SoundSynth::Render("Gun_Hit_02", 0.2f));
    const float critical = LoudnessDb(SoundSynth::Render("Gun_Cri_Hit_01", 0.3f));
    const float footsteps = LoudnessDb(SoundSynth::Render("Player_Run", 0.6f));
    for (const char* shot : {"Gun_Rifle", "Gun_Shotgun", "Gun_Sniper", "Gun_Minigun", "Gun_Railgun", "Gun_RPG", "Bow_Shot",
                             "Bow_Shot_Critical", "Bow_Shot_Multi"}) {
        const float heard = LoudnessDb(SoundSynth::Render(shot, 0.0f)) + halfVolume;
        EXPECT_GT(heard, critical + 1.0f) << shot;
        EXPECT_GT(heard, hit + 1.0f) << shot;
        EXPECT_GT(heard, footsteps + 6.0f) << shot << " is not the quietest sound";
    }
    EXPECT_LT(hit, critical) << "a critical hit stands out from a plain one";
}

}  // namespace
}  // namespace platform
