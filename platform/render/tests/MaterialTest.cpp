/*
 * Checks who sees a change to a material: every renderer sharing it, or one alone. The cases cover
 * property blocks by themselves, copying a Material, and the slots of a renderer before and after
 * GetMaterial makes a private copy. Identity is compared by pointer, since a copy starts out with
 * equal values.
 */
#include "platform/core/Engine.h"
#include "platform/render/Material.h"
#include "platform/render/MaterialPropertyBlock.h"
#include "platform/render/MeshRenderer.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(MaterialPropertyBlock, EachKindIsKeptPerNameAndMissingValuesReadAsZero) {
    MaterialPropertyBlock block;
    block.SetColor("_TintColor", Color::Red());
    block.SetFloat("_Hit", 0.5f);
    block.SetFloat("_Hit", 0.25f);
    block.SetTextureOffset("_MainTex", {0.5f, 0.0f});
    block.SetTexture("_MainTex", "Snow");

    struct Case {
        const char* why;
        bool        ok;
    };
    // The conditions are evaluated here, before Clear below empties the block. The four properties
    // are the _TintColor colour, the _Hit float, and the _MainTex offset and texture: a name
    // counts once per kind, and the second _Hit write adds none.
    const Case cases[] = {
        {"colour read back", block.GetColor("_TintColor") == Color::Red()},
        {"a second float write replaces the first", block.GetFloat("_Hit") == 0.25f},
        {"texture offset and texture share a name", block.GetTextureOffset("_MainTex") == Vector2(0.5f, 0.0f) &&
                                                    block.GetTexture("_MainTex") == "Snow"},
        {"missing colour is clear", block.GetColor("_Color") == Color::Clear()},
        {"missing float is zero", block.GetFloat("_EffectAmount") == 0.0f},
        {"a float name read as a colour is missing", block.GetColor("_Hit") == Color::Clear()},
        {"HasProperty sees any kind", block.HasProperty("_MainTex") && block.HasProperty("_Hit")},
        {"HasProperty misses unknown names", !block.HasProperty("_Color")},
        {"four distinct properties", block.Properties().size() == 4u},
    };
    for (const Case& row : cases) {
        EXPECT_TRUE(row.ok) << row.why;
    }
    block.Clear();
    EXPECT_TRUE(block.IsEmpty());
}

TEST(Material, StartsWhiteAndCopiesAreIndependent) {
    Material original("Hexolith/Hexol ShopModel");
    EXPECT_EQ(original.GetColor(), Color::White());
    EXPECT_TRUE(original.HasProperty("_Color"));
    original.SetFloat("_EffectAmount", 1.0f);
    // Writes go to the copy and reads to the original, so storage shared between the two would
    // show up.
    Material copy = original;
    copy.SetFloat("_EffectAmount", 0.0f);
    copy.SetMainTextureOffset({0.0f, 0.25f});
    EXPECT_FLOAT_EQ(original.GetFloat("_EffectAmount"), 1.0f);
    EXPECT_EQ(original.MainTextureOffset(), Vector2::Zero());
    EXPECT_EQ(copy.ShaderName(), "Hexolith/Hexol ShopModel");
}

// The engine is declared first because the renderers' initializers create their objects in its
// scene. The fixture keeps its own hold on body, so the tests can still inspect it after a
// renderer lets go of it.
struct SharedMaterialFixture : ::testing::Test {
    Engine engine;
    std::shared_ptr<Material> body = std::make_shared<Material>("Character");
    MeshRenderer& first = engine.ActiveScene().CreateObject("A").AddComponent<MeshRenderer>(PrimitiveType::Capsule);
    MeshRenderer& second = engine.ActiveScene().CreateObject("B").AddComponent<MeshRenderer>(PrimitiveType::Capsule);

    void SetUp() override {
        first.SetSharedMaterial(body);
        second.SetSharedMaterial(body);
    }
};

TEST_F(SharedMaterialFixture, ChangingTheSharedMaterialReachesEveryRendererUsingIt) {
    body->SetColor(Color::Blue());
    EXPECT_EQ(first.SharedMaterial()->GetColor(), Color::Blue());
    EXPECT_EQ(second.SharedMaterial()->GetColor(), Color::Blue());
}

TEST_F(SharedMaterialFixture, OwnMaterialIsACopyThatTintsOnlyItsRenderer) {
    body->SetColor(Color::Green());
    Material& own = first.GetMaterial();
    EXPECT_EQ(own.GetColor(), Color::Green()) << "the copy starts from the shared values";
    own.SetColor("_Color", Color::Red());
    own.SetFloat("_Hit", 1.0f);
    EXPECT_EQ(second.SharedMaterial()->GetColor(), Color::Green());
    EXPECT_FALSE(body->HasProperty("_Hit"));
    // The slot is the copy's sole owner, so the reference stays good while the slot keeps it.
    EXPECT_EQ(first.SharedMaterial().get(), &own) << "after the copy, the shared slot holds it";
    EXPECT_EQ(&first.GetMaterial(), &own) << "the copy is made once";
    EXPECT_TRUE(first.HasOwnMaterial());
    EXPECT_FALSE(second.HasOwnMaterial());

    // Releases the copy, so the reference taken above must not be used from here on.
    first.SetSharedMaterial(body);
    EXPECT_FALSE(first.HasOwnMaterial()) << "assigning a shared material drops the copy";
}

TEST_F(SharedMaterialFixture, PropertyBlockLeavesTheMaterialAlone) {
    MaterialPropertyBlock block;
    block.SetColor("_Color", Color::Yellow());
    first.SetPropertyBlock(block);
    EXPECT_TRUE(first.HasPropertyBlock());
    EXPECT_EQ(first.PropertyBlock().GetColor("_Color"), Color::Yellow());
    // The yellow stays in the block: the material still reads white, and setting a block makes no
    // private copy.
    EXPECT_EQ(body->GetColor(), Color::White());
    EXPECT_FALSE(first.HasOwnMaterial());
}

TEST(RendererMaterials, OwnMaterialWithoutAnyIsAWhiteStandardOne) {
    Engine engine;
    MeshRenderer& renderer = engine.ActiveScene().CreateObject("A").AddComponent<MeshRenderer>();
    EXPECT_EQ(renderer.SharedMaterial(), nullptr);
    // With no slots at all, GetMaterial first adds an empty one and then fills it with a default
    // material.
    const Material& own = renderer.GetMaterial();
    EXPECT_EQ(own.ShaderName(), "Standard");
    EXPECT_EQ(own.GetColor(), Color::White());
}

TEST(RendererMaterials, EverySlotGetsItsOwnCopy) {
    Engine engine;
    auto shared = std::make_shared<Material>("Shop");
    MeshRenderer& renderer = engine.ActiveScene().CreateObject("Model").AddComponent<MeshRenderer>();
    renderer.SetModel("Pet_Cat");
    // The same material sits in both slots, so copying once per distinct material would leave them
    // still tied together.
    renderer.SetSharedMaterials({shared, shared});
    for (const std::shared_ptr<Material>& own : renderer.GetMaterials()) {
        own->SetFloat("_EffectAmount", 1.0f);
        EXPECT_NE(own, shared);
    }
    // Further calls return the copies made in the loop, as their slots are already flagged, so
    // this compares those two and not new ones.
    EXPECT_NE(renderer.GetMaterials()[0], renderer.GetMaterials()[1]);
    EXPECT_FALSE(shared->HasProperty("_EffectAmount"));
    EXPECT_EQ(renderer.Shape(), PrimitiveType::Model);
    EXPECT_EQ(renderer.ModelName(), "Pet_Cat");
}

}  // namespace
}  // namespace platform
