/*
 * Loads a polyline's points and style from data and guards access to single points.
 * SetPositionCount fixes the range that SetPosition and GetPosition accept, so it has to come
 * before points are set by index.
 */
#include "platform/render/LineRenderer.h"

#include "platform/assets/FieldReader.h"
#include "platform/base/Log.h"

namespace platform {

void LineRenderer::ReadFields(const FieldReader& fields) {
    Renderer::ReadFields(fields);
    fields.Read("positions", positions);
    fields.Read("startWidth", startWidth);
    fields.Read("endWidth", endWidth);
    fields.Read("startColor", startColor);
    fields.Read("endColor", endColor);
    fields.Read("useWorldSpace", useWorldSpace);
}

void LineRenderer::SetPositionCount(int count) {
    // A negative count empties the line. Shrinking drops points from the end and keeps the rest.
    positions.resize(static_cast<std::size_t>(count > 0 ? count : 0));
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
    // With two points, index 2 is refused and the log names the range 0..1.
    if (index < 0 || index >= PositionCount()) {
        Log::Errorf("LineRenderer on '{}': position {} is outside 0..{}", Name(), index, PositionCount() - 1);
        return;
    }
    positions[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount()) {
        Log::Errorf("LineRenderer on '{}': position {} is outside 0..{}", Name(), index, PositionCount() - 1);
        // The caller cannot tell this from a real point at the origin except by the log.
        return Vector3::Zero();
    }
    return positions[static_cast<std::size_t>(index)];
}

}  // namespace platform
