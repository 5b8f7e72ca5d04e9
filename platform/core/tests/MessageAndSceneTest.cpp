/*
 * Checks messages sent by name, scene loading by build index, and refs that notice when their
 * target is destroyed. Handlers register in Awake, so messages reach them once the component sits
 * on an active object. The scene tests register builders under the indices 2 and 4 and switch
 * between them, at once with LoadSceneImmediate or at the end of the frame with LoadScene.
 */
#include "platform/base/Log.h"
#include "platform/core/Engine.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

class Loader : public Component {
public:
    int loads = 0;
    int lastArg = -1;

protected:
    void Awake() override {
        RegisterMessage("GameStart", [this] { ++loads; });
        // The cast throws std::bad_any_cast unless the argument holds exactly an int: 7 fits, 7.0f
        // would not.
        RegisterMessage("SetWave", [this](const MessageArg& arg) { lastArg = std::any_cast<int>(arg); });
    }
};

TEST(Messages, ReachRegisteredHandlersAndMissingReceiversAreLogged) {
    Engine engine;
    GameObject& object = engine.ActiveScene().CreateObject("Lobby");
    Loader& loader = object.AddComponent<Loader>();
    LogCapture log;

    EXPECT_TRUE(object.SendMessage("GameStart"));
    EXPECT_TRUE(object.SendMessage("SetWave", 7));
    // A message without a handler returns false and leaves a log line; the caller goes on.
    EXPECT_FALSE(object.SendMessage("Nobody"));
    EXPECT_EQ(loader.loads, 1);
    EXPECT_EQ(loader.lastArg, 7);
    EXPECT_TRUE(log.Contains("Nobody"));
}

struct SceneLoading : ::testing::Test {
    Engine engine;
    void SetUp() override {
        engine.Scenes().Add(2, "Lobby", [](Scene& scene) { scene.CreateObject("LobbyRoot"); });
        engine.Scenes().Add(4, "Ingame", [](Scene& scene) { scene.CreateObject("IngameRoot"); });
    }
};

TEST_F(SceneLoading, LoadIsDeferredToTheEndOfTheFrameAndReplacesTheScene) {
    engine.LoadSceneImmediate(2);
    GameObject* lobbyRoot = GameObject::Find("LobbyRoot");
    ASSERT_NE(lobbyRoot, nullptr);
    const Ref<GameObject> lobbyRef(lobbyRoot);

    engine.LoadScene(4);
    EXPECT_EQ(engine.ActiveScene().BuildIndex(), 2);
    engine.RunFrame();
    EXPECT_EQ(engine.ActiveScene().BuildIndex(), 4);
    EXPECT_EQ(engine.ActiveScene().Name(), "Ingame");
    EXPECT_FALSE(lobbyRef);
    EXPECT_NE(GameObject::Find("IngameRoot"), nullptr);
}

TEST_F(SceneLoading, DontDestroyOnLoadKeepsObjectsAndTheirChildren) {
    engine.LoadSceneImmediate(2);
    GameObject& manager = engine.ActiveScene().CreateObject("GameDataMgr");
    GameObject& child = engine.ActiveScene().CreateObject("Child", &manager.GetTransform());
    // Only the parent is named here, but the child moves with it into the persistent scene, which
    // survives the load.
    Object::DontDestroyOnLoad(&manager);
    const Ref<GameObject> childRef(child);

    engine.LoadSceneImmediate(4);
    EXPECT_TRUE(childRef);
    EXPECT_EQ(GameObject::Find("GameDataMgr"), &manager);
    EXPECT_EQ(&child.GetScene(), &engine.PersistentScene());
}

TEST_F(SceneLoading, UnknownBuildIndexIsLoggedAndIgnored) {
    engine.LoadSceneImmediate(2);
    LogCapture log;
    engine.LoadScene(9);
    // A deferred load would take effect in this frame, so the index is worth checking only
    // afterwards.
    engine.RunFrame();
    EXPECT_EQ(engine.ActiveScene().BuildIndex(), 2);
    EXPECT_TRUE(log.Contains("9"));
}

TEST(Refs, ReportDestroyedTargetsAndConvertToBase) {
    Engine engine;
    GameObject& object = engine.ActiveScene().CreateObject("A");
    Loader& loader = object.AddComponent<Loader>();
    const Ref<Loader> typed(loader);
    // The converted ref watches the same component. Destroying the object takes its component
    // along, so both refs turn false after the frame.
    const Ref<Component> base = typed;
    Ref<Loader> empty;

    EXPECT_FALSE(empty);
    EXPECT_EQ(base.Get(), &loader);
    Object::Destroy(&object);
    engine.RunFrame();
    EXPECT_FALSE(typed);
    EXPECT_FALSE(base);
    EXPECT_EQ(typed.Get(), nullptr);
}

}  // namespace
}  // namespace platform
