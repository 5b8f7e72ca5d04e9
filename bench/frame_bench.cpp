#include "platform/core/Engine.h"

#include <benchmark/benchmark.h>

namespace {

// Enough work per hook that the loop's own cost is visible but not drowned out.
class Spinner : public platform::Component {
protected:
    void Update() override { GetTransform().Rotate(platform::Vector3(0, 90.0f * platform::Time::DeltaTime(), 0)); }
};

class Mover : public platform::Component {
protected:
    void FixedUpdate() override {
        GetTransform().Translate(platform::Vector3(0, 0, platform::Time::DeltaTime()));
    }
};

class Follower : public platform::Component {
protected:
    void LateUpdate() override {
        if (platform::Transform* parent = GetTransform().Parent()) {
            GetTransform().LookAt(*parent);
        }
    }
};

// One frame of a scene with 1,000 objects carrying 3 components each (half of them children).
void BM_FrameWithThousandObjects(benchmark::State& state) {
    platform::Engine engine(platform::EngineSettings{.frameRate = 60.0f});
    platform::Scene& scene = engine.ActiveScene();
    platform::Transform* parent = nullptr;
    for (int index = 0; index < 1000; ++index) {
        platform::GameObject& object = scene.CreateObject("Object", index % 2 == 1 ? parent : nullptr);
        object.AddComponent<Spinner>();
        object.AddComponent<Mover>();
        object.AddComponent<Follower>();
        parent = &object.GetTransform();
    }
    engine.RunFrame();
    for (auto _ : state) {
        engine.RunFrame();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FrameWithThousandObjects)->Unit(benchmark::kMicrosecond);

}  // namespace
