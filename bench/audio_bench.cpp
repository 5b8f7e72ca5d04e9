#include "platform/audio/SoundMixer.h"
#include "platform/audio/SoundRecipes.h"
#include "platform/audio/SoundSynth.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// One device buffer (1024 frames, about 23 ms) of a full mixer: every voice sounding, some at
// other pitches, the limiter at work. The sound card's thread has 23 ms for it.
void BM_MixADeviceBufferOfAFullMixer(benchmark::State& state) {
    platform::SoundMixer mixer(platform::SoundSynth::kSampleRate);
    const auto bed = std::make_shared<const std::vector<float>>(platform::SoundSynth::Render("BGM_Ingame", 0.0f));
    const std::vector<float> flame = platform::SoundSynth::Render("FlameThrower_Loop", 0.0f);
    mixer.Play("BGM_Ingame", bed, {.volume = 1.0f, .loop = true});
    // Copies of their own: copies of one clip started together would not all sound.
    for (int voice = 1; voice < platform::SoundMixer::kMaxVoices; ++voice) {
        mixer.Play("FlameThrower_Loop" + std::to_string(voice), std::make_shared<const std::vector<float>>(flame),
                   {.volume = 0.5f, .pitch = voice % 3 == 0 ? 0.8f : 1.0f, .loop = true});
    }
    std::vector<float> buffer(2 * 1024);
    for (auto _ : state) {
        mixer.Mix(buffer.data(), 1024);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.counters["voices"] = mixer.VoiceCount();
}
BENCHMARK(BM_MixADeviceBufferOfAFullMixer);

// Synthesising every clip the game ships, as the desktop does once at start.
void BM_SynthesiseEveryShippedClip(benchmark::State& state) {
    for (auto _ : state) {
        for (const platform::SoundRecipe& recipe : platform::SoundRecipes::All()) {
            benchmark::DoNotOptimize(platform::SoundSynth::Render(recipe.name, recipe.length).data());
        }
    }
    state.counters["clips"] = static_cast<double>(platform::SoundRecipes::All().size());
}
BENCHMARK(BM_SynthesiseEveryShippedClip)->Unit(benchmark::kMillisecond);

}  // namespace
