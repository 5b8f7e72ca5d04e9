#pragma once

#include "platform/desktop/Matrix4.h"
#include "platform/math/Color.h"
#include "platform/render/PrimitiveType.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// One primitive of a model, placed in the model's space.
struct ModelPart {
    PrimitiveType       shape = PrimitiveType::Cube;
    Matrix4             placement = Matrix4::Identity();
    std::optional<Color> color;                 // fixed; without one the renderer's colour...
    float               shade = 1.0f;           // ...times this
};

struct Model {
    std::string         name;
    std::vector<ModelPart> parts;
    bool                missing = false;        // drawn as the labelled stand-in cube
};

// Named models as compounds of primitives, read from data/Resources/Models/<name>.json:
//   {"parts": [{"shape": "Capsule", "position": [0, 1, 0], "rotation": [0, 0, 0],
//               "scale": [0.8, 0.8, 0.8], "color": [1, 0.8, 0.6, 1], "shade": 0.7}]}
// rotation is Euler degrees; every field but "shape" may be left out. A name with no file of its
// own falls back to the part before its first "_" ("Zombie_Red" -> "Zombie"), then to a grey
// cube that the renderer labels with the name. Broken parts are logged and skipped.
class ModelTable {
public:
    // Loaded on first use and kept.
    const Model&        Find(std::string_view name);
    // A model from JSON text; for tests and tools.
    static Model        Parse(std::string_view name, std::string_view text);

private:
    std::optional<Model> Load(std::string_view name);
    static Model        StandIn(std::string_view name);

    std::map<std::string, Model, std::less<>> models;
};

}  // namespace platform
