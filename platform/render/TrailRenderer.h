#pragma once

#include "platform/math/Vector3.h"
#include "platform/render/Renderer.h"

#include <vector>

namespace platform {

// The points its object passed through in the last Time() seconds, for a front end to draw as
// a ribbon.
class TrailRenderer : public Renderer {
public:
    struct Point {
        Vector3         position;
        double          birthTime = 0.0;        // game time
    };

    // The renderer's fields, "time" (seconds a point lasts), "minVertexDistance", "emitting".
    void                ReadFields(const FieldReader& fields) override;

    float               Time() const { return time; }
    void                SetTime(float seconds) { time = seconds; }
    float               MinVertexDistance() const { return minVertexDistance; }
    void                SetMinVertexDistance(float value) { minVertexDistance = value; }
    bool                Emitting() const { return emitting; }
    void                SetEmitting(bool value) { emitting = value; }
    void                Clear() { points.clear(); }
    const std::vector<Point>& Points() const { return points; }

protected:
    void                LateUpdate() override;

private:
    std::vector<Point>  points;                 // oldest first
    float               time = 5.0f;
    float               minVertexDistance = 0.1f;
    bool                emitting = true;
};

}  // namespace platform
