/*
 * Turns model names into lists of placed primitives and keeps each result. A lookup goes to the
 * map first, then to the JSON file of the full name, then to that of its prefix, and ends with a
 * built-in cube, so the caller gets a model for any name. Parsing works part by part: a bad part
 * costs only itself, and a file left with no parts counts as not found.
 */
#include "platform/desktop/ModelTable.h"

#include "platform/assets/Json.h"
#include "platform/assets/Resources.h"
#include "platform/base/Log.h"

#include <array>

namespace platform {
namespace {

struct ShapeName {
    std::string_view    name;
    PrimitiveType       shape;
};

// PrimitiveType::Model has no entry, so a part cannot be another model. Names match exactly, case
// included: "cube" is unknown.
constexpr std::array<ShapeName, 6> kShapes = {{
    {"Cube", PrimitiveType::Cube}, {"Sphere", PrimitiveType::Sphere}, {"Capsule", PrimitiveType::Capsule},
    {"Cylinder", PrimitiveType::Cylinder}, {"Plane", PrimitiveType::Plane}, {"Quad", PrimitiveType::Quad},
}};

std::optional<PrimitiveType> ShapeFromName(std::string_view name) {
    for (const ShapeName& entry : kShapes) {
        if (entry.name == name) {
            return entry.shape;
        }
    }
    return std::nullopt;
}

// A JSON array of numbers into floats; false when it is not one of the right length.
template <std::size_t N>
bool ReadNumbers(const Json& part, const char* key, std::array<float, N>& out) {
    // A missing key succeeds and leaves out untouched, which is how the caller's defaults survive.
    const auto found = part.find(key);
    if (found == part.end()) {
        return true;
    }
    // With N == 4 three numbers also pass. The fourth element then keeps its default, so a color
    // of [1, 0.8, 0.6] gets alpha 1.
    if (!found->is_array() || found->size() < (N == 4 ? 3 : N) || found->size() > N) {
        return false;
    }
    for (std::size_t index = 0; index < found->size(); ++index) {
        if (!(*found)[index].is_number()) {
            return false;
        }
        out[index] = (*found)[index].get<float>();
    }
    return true;
}

std::optional<ModelPart> ReadPart(const Json& part, std::string& problem) {
    if (!part.is_object() || !part.contains("shape") || !part["shape"].is_string()) {
        problem = "a part needs a \"shape\"";
        return std::nullopt;
    }
    const std::optional<PrimitiveType> shape = ShapeFromName(part["shape"].get<std::string>());
    if (!shape) {
        problem = "unknown shape '" + part["shape"].get<std::string>() + "'";
        return std::nullopt;
    }
    std::array<float, 3> position{0, 0, 0};
    std::array<float, 3> rotation{0, 0, 0};
    std::array<float, 3> scale{1, 1, 1};
    std::array<float, 4> color{1, 1, 1, 1};
    if (!ReadNumbers(part, "position", position) || !ReadNumbers(part, "rotation", rotation) ||
        !ReadNumbers(part, "scale", scale) || !ReadNumbers(part, "color", color)) {
        problem = "position, rotation and scale take 3 numbers, color 3 or 4";
        return std::nullopt;
    }
    ModelPart result;
    result.shape = *shape;
    result.placement = Matrix4::TRS(Vector3(position[0], position[1], position[2]),
                                    Quaternion::Euler(rotation[0], rotation[1], rotation[2]),
                                    Vector3(scale[0], scale[1], scale[2]));
    // The white default must not be stored when the key is absent, or it would replace the
    // renderer's colour.
    if (part.contains("color")) {
        result.color = Color(color[0], color[1], color[2], color[3]);
    }
    // A shade that is not a number is ignored and stays 1, while a bad value in the fields above
    // rejects the part.
    if (const auto shade = part.find("shade"); shade != part.end() && shade->is_number()) {
        result.shade = shade->get<float>();
    }
    return result;
}

}  // namespace

Model ModelTable::Parse(std::string_view name, std::string_view text) {
    Model model;
    model.name = std::string(name);
    const std::optional<Json> json = ParseJson(text, name);
    if (!json || !json->is_object() || !json->contains("parts") || !(*json)["parts"].is_array()) {
        Log::Errorf("Model '{}': expected an object with a \"parts\" list", name);
        return model;
    }
    int index = 0;
    for (const Json& entry : (*json)["parts"]) {
        std::string problem;
        if (std::optional<ModelPart> part = ReadPart(entry, problem)) {
            model.parts.push_back(*part);
        } else {
            Log::Errorf("Model '{}', part {}: {}; skipped", name, index, problem);
        }
        // Skipped parts count too, so the logged number is the zero-based place in the file's
        // list.
        ++index;
    }
    return model;
}

std::optional<Model> ModelTable::Load(std::string_view name) {
    if (name.empty()) {
        return std::nullopt;
    }
    const std::optional<std::string> text = Resources::LoadText(std::string("Models/") + std::string(name));
    if (!text) {
        return std::nullopt;
    }
    Model model = Parse(name, *text);
    if (model.parts.empty()) {
        return std::nullopt;
    }
    return model;
}

Model ModelTable::StandIn(std::string_view name) {
    Model model;
    model.name = std::string(name);
    model.missing = true;
    ModelPart cube;
    // The cube mesh is centred on its origin; raised by half a unit it stands on y = 0 and reaches
    // y = 1.
    cube.placement = Matrix4::TRS(Vector3(0, 0.5f, 0), Quaternion::Identity(), Vector3::One());
    cube.color = Color(0.6f, 0.6f, 0.6f, 1.0f);
    model.parts.push_back(cube);
    return model;
}

const Model& ModelTable::Find(std::string_view name) {
    if (const auto found = models.find(name); found != models.end()) {
        return found->second;
    }
    std::optional<Model> model = Load(name);
    if (!model) {
        // Cut at the first underscore only: "A_B_C" tries "A", not "A_B".
        const std::size_t underscore = name.find('_');
        if (underscore != std::string_view::npos) {
            model = Load(name.substr(0, underscore));
        }
    }
    if (!model) {
        Log::Warningf("Model '{}' has no parts to draw; drawn as a labelled cube", name);
        model = StandIn(name);
    }
    // A model loaded through the prefix carries the prefix as its name; the name asked for is put
    // back.
    model->name = std::string(name);
    return models.emplace(std::string(name), std::move(*model)).first->second;
}

}  // namespace platform
