/*
 * Draws a laser line ahead of the carrier, with a pulsing width and scrolling textures. Start
 * looks up the weapon, the line renderer and the root; each update then lets the random drift
 * advance and, if there is a carrier and a renderer, sets the width, the texture offsets and the
 * end points.
 */
#include "combat/weapon/LaserScope.h"

#include "combat/character/Character.h"
#include "combat/weapon/Weapon.h"
#include "platform/assets/FieldReader.h"
#include "platform/base/Random.h"
#include "platform/math/Mathf.h"
#include "platform/render/LineRenderer.h"
#include "platform/time/Time.h"

#include <algorithm>

namespace game {
namespace {

constexpr std::string_view kNoiseTexture = "_NoiseTex";

}  // namespace

void LaserScope::ReadFields(const platform::FieldReader& fields) {
    fields.Read("scrollSpeed", scrollSpeed);
    fields.Read("pulseSpeed", pulseSpeed);
    fields.Read("maxWidth", maxWidth);
    fields.Read("minWidth", minWidth);
    fields.Read("fSpawnHeight", fSpawnHeight);
    fields.Read("fSpawnStartPoint", fSpawnStartPoint);
    fields.Read("fScopeRange", fScopeRange);
}

void LaserScope::Start() {
    node = &GetTransform();
    weapon = GetComponentInParent<Weapon>();
    lRenderer = GetComponent<platform::LineRenderer>();
    isLaserScope = false;
    root = &GetTransform().Root();
    // Set to the current time so that the call below passes its time check and mixes in the first
    // random values at once.
    wobbleTime = platform::Time::GameTime();
    Wobble();
}

void LaserScope::Wobble() {
    if (platform::Time::GameTime() < wobbleTime) {
        return;
    }
    aniDir = aniDir * 0.9f + platform::Random::Range(0.5f, 1.5f) * 0.1f;
    // Overwrites the value read from the template, moving it a fifth of the way to a random one:
    // 0.2 with a draw of 1.0 gives 0.36.
    minWidth = minWidth * 0.8f + platform::Random::Range(0.1f, 1.0f) * 0.2f;
    wobbleTime = platform::Time::GameTime() + 2.0f * platform::Random::Range(0.0f, 1.0f);
}

void LaserScope::Update() {
    Wobble();
    const Weapon* held = weapon.Get();
    const Character* carrier = held != nullptr ? held->targetCharacter.Get() : nullptr;
    // Pulse, Scroll and Place use lRenderer without testing it, so they must stay behind this
    // check.
    if (carrier == nullptr || !lRenderer) {
        return;
    }
    Pulse();
    Scroll();
    Place(carrier->GetTransform());
}

void LaserScope::Pulse() {
    const float pulse = platform::Mathf::PingPong(platform::Time::GameTime() * pulseSpeed, 1.0f);
    // minWidth is a fraction of maxWidth, not a width: with minWidth 0.5, maxWidth 0.2 and a pulse
    // of 0.3 the line is 0.1 wide.
    const float width = std::max(minWidth, pulse) * maxWidth;
    lRenderer->SetWidth(width, width);
}

void LaserScope::Scroll() {
    platform::Material& material = lRenderer->GetMaterial();
    const float scroll = aniDir * scrollSpeed;
    material.SetMainTextureOffset(material.MainTextureOffset() +
                                  platform::Vector2(platform::Time::DeltaTime() * scroll, 0.0f));
    // The main texture adds up frame steps, while this offset comes from the total game time with
    // the opposite sign, so the two slide against each other.
    material.SetTextureOffset(kNoiseTexture, platform::Vector2(-platform::Time::GameTime() * scroll, 0.0f));
}

void LaserScope::Place(const platform::Transform& carrier) {
    const platform::Transform* top = root.Get();
    if (top == nullptr) {
        return;
    }
    const platform::Vector3 origin = top->Position() + platform::Vector3::Up() * fSpawnHeight;
    const platform::Vector3 forward = carrier.Forward();
    lRenderer->SetPositionCount(2);
    lRenderer->SetPosition(0, origin + forward * fSpawnStartPoint);
    // The range counts from origin, not from the line's start: a start point of 1 and a range of
    // 10 draw 9 units. No ray is cast, so obstacles do not shorten it.
    lRenderer->SetPosition(1, origin + forward * fScopeRange);
}

}  // namespace game
