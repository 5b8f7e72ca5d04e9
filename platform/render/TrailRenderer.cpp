/*
 * Each LateUpdate drops the points that have outlived the trail, then may append the object's
 * position.
 */
#include "platform/render/TrailRenderer.h"

#include "platform/assets/FieldReader.h"
#include "platform/core/Transform.h"
#include "platform/time/Time.h"

#include <algorithm>

namespace platform {

void TrailRenderer::ReadFields(const FieldReader& fields) {
    Renderer::ReadFields(fields);
    fields.Read("time", time);
    fields.Read("minVertexDistance", minVertexDistance);
    fields.Read("emitting", emitting);
}

void TrailRenderer::LateUpdate() {
    const double now = platform::Time::TimeAsDouble();  // Time() is the trail length here
    // Points are appended in time order, so the expired ones lead. With time 5 and now 12, one
    // born at 6 goes and one born at 7 stays.
    const auto expired = std::find_if(points.begin(), points.end(),
                                      [now, this](const Point& point) { return now - point.birthTime <= time; });
    points.erase(points.begin(), expired);
    if (!emitting) {
        return;
    }
    const Vector3 position = GetTransform().Position();
    // Measured from the last kept point, so slow movement adds up.
    if (points.empty() || (position - points.back().position).Magnitude() >= minVertexDistance) {
        points.push_back({position, now});
    }
}

}  // namespace platform
