/*
 * Describes a light as plain values that other code reads through the getters. The setters store
 * what they are given, without clamping or telling anyone, so a change shows when the values are
 * next read. The light does no work per frame.
 */
#pragma once

#include "platform/core/Component.h"
#include "platform/math/Color.h"

namespace platform {

// The names used in data are listed separately in Light.cpp and have to be kept in step.
enum class LightType { Directional, Point, Spot };

// A light at its object's transform (a spot or directional light shines along its forward).
class Light : public Component {
public:
    explicit            Light(LightType type = LightType::Point);
                        ~Light() override;

    // "lightType" by name ("Spot"), "color", "intensity", "range", "spotAngle".
    void                ReadFields(const FieldReader& fields) override;

    LightType           Type() const { return type; }
    void                SetType(LightType value) { type = value; }
    const Color&        GetColor() const { return color; }
    void                SetColor(const Color& value) { color = value; }
    float               Intensity() const { return intensity; }
    void                SetIntensity(float value) { intensity = value; }
    float               Range() const { return range; }
    void                SetRange(float value) { range = value; }
    float               SpotAngle() const { return spotAngle; }
    void                SetSpotAngle(float degrees) { spotAngle = degrees; }
    bool                WantsUpdate() const override { return false; }

private:
    // Has no default here because the constructor sets it.
    LightType           type;
    Color               color = Color::White();
    float               intensity = 1.0f;
    float               range = 10.0f;
    float               spotAngle = 30.0f;
};

}  // namespace platform
