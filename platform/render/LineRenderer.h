#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/Renderer.h"

#include <vector>

namespace platform {

// A polyline (a laser sight, a tracer) with widths and colours from start to end.
class LineRenderer : public Renderer {
public:
    // The renderer's fields, "positions" ([[x, y, z], ...]), "startWidth", "endWidth",
    // "startColor", "endColor", "useWorldSpace".
    void                ReadFields(const FieldReader& fields) override;

    int                 PositionCount() const { return static_cast<int>(positions.size()); }
    // New points start at the origin.
    void                SetPositionCount(int count);
    // An index out of range is logged and ignored.
    void                SetPosition(int index, const Vector3& position);
    Vector3             GetPosition(int index) const;
    void                SetPositions(std::vector<Vector3> values) { positions = std::move(values); }
    const std::vector<Vector3>& Positions() const { return positions; }

    float               StartWidth() const { return startWidth; }
    float               EndWidth() const { return endWidth; }
    void                SetWidth(float start, float end) { startWidth = start; endWidth = end; }
    const Color&        StartColor() const { return startColor; }
    const Color&        EndColor() const { return endColor; }
    void                SetColors(const Color& start, const Color& end) { startColor = start; endColor = end; }
    // True: positions are world points; false: local to the object's transform.
    bool                UseWorldSpace() const { return useWorldSpace; }
    void                SetUseWorldSpace(bool value) { useWorldSpace = value; }
    bool                WantsUpdate() const override { return false; }

private:
    std::vector<Vector3> positions;
    float               startWidth = 1.0f;
    float               endWidth = 1.0f;
    Color               startColor = Color::White();
    Color               endColor = Color::White();
    bool                useWorldSpace = true;
};

}  // namespace platform
