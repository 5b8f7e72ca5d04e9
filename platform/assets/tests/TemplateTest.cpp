/*
 * Checks how JSON templates in a resource folder become live objects, from file through parsing
 * and instantiation to component fields. Tests write small files with Write, load them through
 * Resources, build objects with Instantiate or BuildSceneFromTemplate, and compare the result with
 * the numbers in the JSON. Gun and Dial copy fields out in ReadFields so that tests can inspect
 * them, and their member defaults double as the expected result when a field is absent or
 * malformed. The fixture supplies the Engine and, before each test body runs, an empty folder, the
 * resource root and the registered component types.
 */
#include "platform/assets/ComponentRegistry.h"
#include "platform/assets/FieldReader.h"
#include "platform/assets/Instantiate.h"
#include "platform/assets/Resources.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>

namespace platform {
namespace {

namespace fs = std::filesystem;

class Gun : public Component {
public:
    float fireRate = 1.0f;
    int ammo = 0;
    std::string label;
    Vector3 offset;
    Color tint = Color::White();
    std::vector<int> levels;
    Ref<Transform> muzzle;
    Ref<GameObject> self;
    PrefabRef bullet;
    // Set in Awake and read by the tests afterwards, because the order of ReadFields and Awake
    // cannot be seen from the finished object.
    bool awokeWithFields = false;

    void ReadFields(const FieldReader& fields) override {
        fields.Read("fireRate", fireRate);
        fields.Read("ammo", ammo);
        fields.Read("label", label);
        fields.Read("offset", offset);
        fields.Read("tint", tint);
        fields.Read("levels", levels);
        fields.Read("muzzle", muzzle);
        fields.Read("self", self);
        fields.Read("bullet", bullet);
    }

protected:
    // True only if the reference and a non-default fireRate had arrived by now, so a template that
    // relies on this flag must give a fireRate other than 1 (the tests use 0.25 and 2).
    void Awake() override { awokeWithFields = muzzle && fireRate != 1.0f; }
};

// Has no fields; it only shows that a component was created, here on an inactive object.
class Tag : public Component {};

enum class Mode { Off, Slow, Fast };
// The names and their order show up in the log text that the enum test expects ("known: Off, Slow,
// Fast"), so a change here must be made there too.
constexpr std::array<EnumName<Mode>, 3> kModeNames{{{"Off", Mode::Off}, {"Slow", Mode::Slow}, {"Fast", Mode::Fast}}};

// Reads an enum by name, a nested object and a list of objects.
class Dial : public Component {
public:
    struct Step {
        float time = 0.0f;
        int count = 0;
    };
    // The default is not the first enumerator, so a field wrongly reset to zero would show up as
    // Off instead of passing for the default.
    Mode mode = Mode::Slow;
    float limit = 1.0f;
    Ref<Transform> target;
    std::uint32_t seed = 7;
    std::vector<Step> steps;

    void ReadFields(const FieldReader& fields) override {
        fields.Read("mode", mode, kModeNames);
        // If "settings" is missing or has the wrong shape, the reads below leave limit and target
        // as they were; the enum test counts on limit staying 1.
        const FieldReader settings = fields.Child("settings");
        settings.Read("limit", limit);
        settings.Read("target", target);
        fields.Read("seed", seed);
        // The callback runs once for each entry that is an object, so [{"count": 1}, 5, {"count":
        // 2}] appends two steps and the 5 adds none.
        fields.ForEachChild("steps", [this](const FieldReader& step) {
            // The reference is good only until the next emplace_back, which may move the vector's
            // storage, so it must not outlive this callback.
            Step& added = steps.emplace_back();
            step.Read("time", added.time);
            step.Read("count", added.count);
        });
    }
};

struct TemplateTest : ::testing::Test {
    fs::path root;
    Engine engine;

    void SetUp() override {
        const char* base = std::getenv("GAME_TEST_TMP");
        // The process id keeps test programs that run at the same time out of each other's files.
        root = fs::path(base != nullptr ? base : fs::temp_directory_path().string()) /
               ("templates-" + std::to_string(::getpid()));
        // Tests in one process share the folder name, and an aborted run may have left files
        // behind, so it is emptied before use.
        fs::remove_all(root);
        fs::create_directories(root / "Model" / "Weapon");
        fs::create_directories(root / "Effect");
        Resources::SetRoot(root);
        ComponentRegistry::Register<Gun>("Gun");
        ComponentRegistry::Register<Tag>("Tag");
        ComponentRegistry::Register<Dial>("Dial");
    }
    void TearDown() override { fs::remove_all(root); }

    // The path is relative to root and its folder must already exist: a stream does not create
    // folders, and a failed open goes unreported here. The temporary stream closes at the end of
    // the statement, so the text is on disk before anything loads it.
    void Write(const std::string& path, const std::string& text) {
        std::ofstream(root / path) << text;
    }
};

// Covers one template with every kind of field that Gun reads, plus tag, layer, nested children
// and an inactive child.
TEST_F(TemplateTest, TreeWithChildrenAndFieldsIsBuiltAndFieldsComeBeforeAwake) {
    Write("Effect/Bullet.json", R"({"name": "Bullet"})");
    Write("Model/Weapon/y1h.json", R"({
        "name": "y1h", "tag": "Weapon", "layer": "Player", "position": [1, 2, 3],
        "components": [{"type": "Gun", "fireRate": 0.25, "ammo": 30, "label": "Pistol",
                        "offset": [0, 1, 0], "tint": "#ff000080", "levels": [1, 2, 3],
                        "muzzle": {"ref": "Body/Muzzle"}, "self": {"ref": ""}, "bullet": "Effect/Bullet"}],
        "children": [{"name": "Body", "children": [{"name": "Muzzle", "position": [0, 0, 2]}]},
                     {"name": "Hidden", "active": false, "components": [{"type": "Tag"}]}]
    })");
    const PrefabRef prefab = Resources::LoadPrefab("Model/Weapon/y1h");
    ASSERT_TRUE(prefab);
    GameObject* weapon = Instantiate(*prefab);
    ASSERT_NE(weapon, nullptr);

    EXPECT_EQ(weapon->Name(), "y1h");
    EXPECT_EQ(weapon->Tag(), "Weapon");
    // The layer is given by name in the JSON and arrives as its number.
    EXPECT_EQ(weapon->Layer(), 8);
    Gun* gun = weapon->GetComponent<Gun>();
    ASSERT_NE(gun, nullptr);
    EXPECT_TRUE(gun->awokeWithFields);
    EXPECT_FLOAT_EQ(gun->fireRate, 0.25f);
    EXPECT_EQ(gun->ammo, 30);
    EXPECT_EQ(gun->label, "Pistol");
    EXPECT_FLOAT_EQ(gun->offset.y, 1.0f);
    // The last two hex digits of the tint are the alpha: 80 is 128, so 128 / 255, about 0.502.
    EXPECT_NEAR(gun->tint.a, 128.0f / 255.0f, 1e-6f);
    EXPECT_EQ(gun->levels, (std::vector<int>{1, 2, 3}));
    ASSERT_TRUE(gun->muzzle);
    EXPECT_EQ(gun->muzzle->Name(), "Muzzle");
    // World position adds up along the parents: 3 from the root, 0 from Body and 2 from Muzzle
    // give 5.
    EXPECT_FLOAT_EQ(gun->muzzle->Position().z, 5.0f);
    EXPECT_EQ(gun->self.Get(), weapon);
    ASSERT_TRUE(gun->bullet);
    EXPECT_EQ(gun->bullet->Name(), "Bullet");
    GameObject& hidden = weapon->GetTransform().Find("Hidden")->GetGameObject();
    EXPECT_FALSE(hidden.ActiveSelf());
    // Being inactive does not keep an object's components from being created.
    EXPECT_NE(hidden.GetComponent<Tag>(), nullptr);
}

// A child entry may name another template and override parts of it: the Gun comes from y1h, while
// the name Hand and the local position come from the entry in Holder.
TEST_F(TemplateTest, NestedTemplateTakesOverridesAndPlacementOverloadsApply) {
    Write("Model/Weapon/y1h.json", R"({"name": "y1h", "components": [{"type": "Gun"}]})");
    Write("Model/Weapon/Holder.json", R"({"name": "Holder",
        "children": [{"template": "Model/Weapon/y1h", "name": "Hand", "position": [0, 1, 0]}]})");
    const PrefabRef holder = Resources::LoadPrefab("Model/Weapon/Holder");
    ASSERT_TRUE(holder);
    GameObject& parent = engine.ActiveScene().CreateObject("Parent");
    parent.GetTransform().SetPosition(Vector3(10, 0, 0));

    GameObject* copy = Instantiate(*holder, Vector3(0, 0, 5), Quaternion::Identity(), &parent.GetTransform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetTransform().Parent(), &parent.GetTransform());
    EXPECT_FLOAT_EQ(copy->GetTransform().Position().z, 5.0f);
    Transform* hand = copy->GetTransform().Find("Hand");
    ASSERT_NE(hand, nullptr);
    EXPECT_NE(hand->GetGameObject().GetComponent<Gun>(), nullptr);
    EXPECT_FLOAT_EQ(hand->LocalPosition().y, 1.0f);
}

// The first two files fail while loading and give no prefab. The third is valid JSON, so it loads,
// and its endless nesting is only met while it is being instantiated.
TEST_F(TemplateTest, BrokenTemplatesAreLoggedNotFatal) {
    struct Case { const char* file; const char* text; const char* why; };
    const Case cases[] = {
        {"Effect/Syntax.json", R"({"name": )", "not JSON"},
        {"Effect/Array.json", R"([1, 2])", "not an object"},
        {"Effect/Self.json", R"({"children": [{"template": "Effect/Self"}]})", "contains itself"},
    };
    for (const Case& c : cases) {
        Write(c.file, c.text);
    }
    // Created before the loads, so that messages from both loading and instantiating are caught.
    LogCapture log;
    EXPECT_FALSE(Resources::LoadPrefab("Effect/Syntax")) << cases[0].why;
    EXPECT_FALSE(Resources::LoadPrefab("Effect/Array")) << cases[1].why;
    const PrefabRef self = Resources::LoadPrefab("Effect/Self");
    ASSERT_TRUE(self);
    EXPECT_NE(Instantiate(*self), nullptr) << "the outer copies are kept, the loop is cut";
    EXPECT_TRUE(log.Contains("nests too deeply"));
}

// Each bad value costs only its own field: the Gun is still built, and the entries with an unknown
// type or no type do not stop the object from being made.
TEST_F(TemplateTest, WrongFieldShapesKeepDefaultsAndUnknownComponentsAreSkipped) {
    Write("Model/Weapon/bad.json", R"({"components": [
        {"type": "Gun", "fireRate": "fast", "ammo": 1.5, "levels": [1, "x"], "muzzle": {"ref": "Nope"}},
        {"type": "NoSuchComponent"}, {"fireRate": 2}]})");
    LogCapture log;
    GameObject* copy = Instantiate(*Resources::LoadPrefab("Model/Weapon/bad"));
    ASSERT_NE(copy, nullptr);
    const Gun* gun = copy->GetComponent<Gun>();
    ASSERT_NE(gun, nullptr);
    EXPECT_FLOAT_EQ(gun->fireRate, 1.0f);
    EXPECT_EQ(gun->ammo, 0);
    // A list of plain values is taken whole or not at all: the "x" also discards the valid 1.
    // Lists of objects differ, as they drop only the broken entry.
    EXPECT_TRUE(gun->levels.empty());
    EXPECT_FALSE(gun->muzzle);
    EXPECT_TRUE(log.Contains("NoSuchComponent"));
    EXPECT_TRUE(log.Contains("fireRate"));
}

// Runs Dial through one valid set of fields and several malformed ones. The expected values of the
// malformed cases are Dial's defaults: Slow, 1, 7 and no steps, except where some steps are valid.
TEST_F(TemplateTest, EnumNamesNestedObjectsAndObjectListsAreRead) {
    struct Case {
        const char* fields;
        Mode mode;
        float limit;
        std::uint32_t seed;
        std::size_t steps;
        const char* logged;      // a fragment of the expected log line, or ""
        const char* why;
    };
    const Case cases[] = {
        {R"("mode": "Fast", "settings": {"limit": 3, "target": {"ref": "Aim"}}, "seed": 4294967295,
            "steps": [{"time": 0.5, "count": 2}, {"count": 4}])", Mode::Fast, 3.0f, 4294967295u, 2, "", "every field given"},
        {R"("mode": "Fastest")", Mode::Slow, 1.0f, 7u, 0, "unknown name 'Fastest' (known: Off, Slow, Fast); 'Slow' kept",
         "an unknown name keeps the default"},
        {R"("mode": 2)", Mode::Slow, 1.0f, 7u, 0, "'mode' should be a text", "enums are given by name, not number"},
        {R"("settings": [1], "seed": -1)", Mode::Slow, 1.0f, 7u, 0, "'settings' should be an object", "wrong shapes"},
        {R"("steps": [{"count": 1}, 5, {"count": 2}])", Mode::Slow, 1.0f, 7u, 2, "'steps' should be a list of objects",
         "a broken entry is skipped, the rest kept"},
    };
    for (const Case& c : cases) {
        // The case's text is spliced in after the "type" member, so it must be a bare list of
        // members without outer braces.
        Write("Effect/Dial.json", std::string(R"({"children": [{"name": "Aim"}], "components": [{"type": "Dial", )") +
                                      c.fields + "}]}");
        Resources::SetRoot(root);    // forget the previous case's parsed template
        // A fresh capture per case keeps a message from an earlier case from satisfying this one.
        LogCapture log;
        GameObject* copy = Instantiate(*Resources::LoadPrefab("Effect/Dial"));
        ASSERT_NE(copy, nullptr) << c.why;
        const Dial& dial = *copy->GetComponent<Dial>();
        EXPECT_EQ(dial.mode, c.mode) << c.why;
        EXPECT_FLOAT_EQ(dial.limit, c.limit) << c.why;
        EXPECT_EQ(dial.seed, c.seed) << c.why;
        EXPECT_EQ(dial.steps.size(), c.steps) << c.why;
        if (*c.logged != '\0') {
            EXPECT_TRUE(log.Contains(c.logged)) << c.why;
        } else {
            // A case that names no message must log nothing at all, so a stray warning on valid
            // input fails the test.
            EXPECT_TRUE(log.Lines().empty()) << c.why;
        }
    }
}

// The reference sits inside "settings", yet "Aim" is looked up among the children of the
// template's root object, just as for a top-level field.
TEST_F(TemplateTest, NestedObjectReferencesResolveAgainstTheTemplateRoot) {
    Write("Effect/Aimed.json", R"({"children": [{"name": "Aim"}],
        "components": [{"type": "Dial", "settings": {"target": {"ref": "Aim"}},
                        "steps": [{"time": 1.5, "count": 3}]}]})");
    GameObject* copy = Instantiate(*Resources::LoadPrefab("Effect/Aimed"));
    ASSERT_NE(copy, nullptr);
    const Dial& dial = *copy->GetComponent<Dial>();
    ASSERT_TRUE(dial.target);
    EXPECT_EQ(dial.target->Name(), "Aim");
    ASSERT_EQ(dial.steps.size(), 1u);
    EXPECT_FLOAT_EQ(dial.steps[0].time, 1.5f);
    EXPECT_EQ(dial.steps[0].count, 3);
}

TEST_F(TemplateTest, PathsThatLeaveTheResourceFolderAreRefused) {
    struct Case { const char* path; };
    // Includes steps that climb out only in sum: "Model/../../x" goes down one folder and up two,
    // ending one above the root.
    const Case cases[] = {{"../secret"}, {"/etc/passwd"}, {"Model/../../x"}, {""}, {"Model//Weapon"}, {"a\\b"}};
    LogCapture log;
    for (const Case& c : cases) {
        EXPECT_FALSE(Resources::LoadText(c.path)) << c.path;
        EXPECT_FALSE(Resources::LoadPrefab(c.path)) << c.path;
    }
}

TEST_F(TemplateTest, FolderListingsAreOrderedByName) {
    // Written in the order b, a, so that the expected a, b has to come from sorting and not from
    // creation order.
    Write("Effect/b.json", R"({"name": "b"})");
    Write("Effect/a.json", R"({"name": "a"})");
    Write("Effect/c.txt", "text");
    const std::vector<PrefabRef> prefabs = Resources::LoadAllPrefabs("Effect");
    ASSERT_EQ(prefabs.size(), 2u);
    EXPECT_EQ(prefabs[0]->Name(), "a");
    EXPECT_EQ(prefabs[1]->Name(), "b");
    const std::vector<TextAsset> texts = Resources::LoadAllTexts("Effect");
    // The JSON files count as texts too, so the folder holds three texts but only two prefabs.
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[2].name, "c");
    EXPECT_EQ(*Resources::LoadText("Effect/c"), "text");
}

// A "find" path starts at the name of a root object, so Shooter can refer to something below its
// sibling Target. The flag set in Awake shows that such references are also filled in before
// Awake.
TEST_F(TemplateTest, SceneTemplateResolvesReferencesAcrossRootObjects) {
    Write("Effect/Scene.json", R"({"name": "Lobby", "objects": [
        {"name": "Target", "children": [{"name": "Muzzle"}]},
        {"name": "Shooter", "components": [{"type": "Gun", "fireRate": 2, "muzzle": {"find": "Target/Muzzle"}}]}]})");
    // The builder only runs when scene 2 is loaded below, so the template file has to be written
    // by then.
    engine.Scenes().Add(2, "Lobby", [](Scene& scene) {
        BuildSceneFromTemplate(scene, *Resources::LoadPrefab("Effect/Scene"));
    });
    engine.LoadSceneImmediate(2);
    const Gun* gun = engine.ActiveScene().FindObjectOfType<Gun>();
    ASSERT_NE(gun, nullptr);
    EXPECT_TRUE(gun->awokeWithFields);
    // Only Target and Shooter count as roots; Muzzle is a child of Target.
    EXPECT_EQ(engine.ActiveScene().RootCount(), 2);
}

}  // namespace
}  // namespace platform
