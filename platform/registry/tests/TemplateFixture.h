/*
 * Gives a test its own engine and resource folder, so a component can be followed from JSON text
 * to a live object. Construction builds the engine and its systems around a null audio backend,
 * then SetUp points Resources at an emptied folder. A test calls Spawn, which writes a template,
 * loads it and instantiates it. TearDown puts the old root back before the folder is deleted.
 */
#pragma once

#include "platform/assets/Instantiate.h"
#include "platform/assets/Resources.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/Engine.h"
#include "platform/registry/EngineServices.h"
#include "platform/registry/RegisterPlatformComponents.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace platform {

// An engine with the standard systems and a resource root of its own in the test folder; the
// previous root comes back afterwards.
struct TemplateFixture : ::testing::Test {
    std::filesystem::path previousRoot = Resources::Root();
    std::filesystem::path root;
    Engine engine{EngineSettings{.frameRate = 10.0f, .fixedDeltaTime = 0.02f, .seed = 1u}};
    // Not owned: the backend itself is moved into the systems. Keep this above systems, whose
    // initialiser runs AddSystems and fills the pointer; declared later, the nullptr here would
    // overwrite it.
    NullAudioBackend* backend = nullptr;
    EngineServices::Systems systems = AddSystems();

    void SetUp() override {
        const char* base = std::getenv("GAME_TEST_TMP");
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        root = std::filesystem::path(base != nullptr ? base : std::filesystem::temp_directory_path().string()) /
               ("platform-templates-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        Resources::SetRoot(root);
        RegisterPlatformComponents();
    }
    void TearDown() override {
        Resources::SetRoot(previousRoot);
        std::filesystem::remove_all(root);
    }

    void Write(const std::string& path, const std::string& text) {
        const std::filesystem::path file = root / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of this statement, so the text is written out
        // before Spawn loads it.
        std::ofstream(file) << text;
    }
    // Writes a template with one object holding the given components (a JSON list) and makes a copy.
    GameObject* Spawn(const std::string& components, const std::string& path = "Test/Object") {
        Write(path, R"({"name": "Object", "children": [{"name": "Child"}], "components": )" + components + "}");
        Resources::UnloadUnusedAssets();
        const PrefabRef prefab = Resources::LoadPrefab(path);
        return prefab ? Instantiate(*prefab) : nullptr;
    }

private:
    EngineServices::Systems AddSystems() {
        auto null = std::make_unique<NullAudioBackend>();
        backend = null.get();
        return EngineServices::AddStandardSystems(engine, std::move(null));
    }
};

}  // namespace platform
