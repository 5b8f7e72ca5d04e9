#pragma once

#include "foundation/util/RecordReader.h"
#include "foundation/util/RecordWriter.h"
#include "foundation/util/SerializableRecord.h"
#include "platform/math/Vector3.h"

#include <cstdint>

namespace game {

// Three floats that a saved record can hold where the game has an engine vector: positions in
// world coordinates, rotations as Euler angles in degrees.
struct Vecter {
    static constexpr std::uint32_t kRecordId = RecordTag("VECT");
    static constexpr std::uint16_t kVersion = 1;

    float               x = 0.0f;
    float               y = 0.0f;
    float               z = 0.0f;

    constexpr           Vecter() = default;
    constexpr           Vecter(float x, float y, float z) : x(x), y(y), z(z) {}
    explicit constexpr  Vecter(const platform::Vector3& v) : x(v.x), y(v.y), z(v.z) {}

    constexpr platform::Vector3 GetVecter3() const { return {x, y, z}; }
    bool                IsFinite() const;

    void                Write(RecordWriter& out) const;
    bool                Read(RecordReader& in, std::uint16_t version);

    bool                operator==(const Vecter&) const = default;
};

}  // namespace game
