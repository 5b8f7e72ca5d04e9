/*
 * Loads what a mesh renderer draws, either a primitive shape by name or a model.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/assets/FieldReader.h"

namespace platform {
namespace {

constexpr std::array<EnumName<PrimitiveType>, 7> kShapeNames{{
    {"Cube", PrimitiveType::Cube},
    {"Sphere", PrimitiveType::Sphere},
    {"Capsule", PrimitiveType::Capsule},
    {"Cylinder", PrimitiveType::Cylinder},
    {"Plane", PrimitiveType::Plane},
    {"Quad", PrimitiveType::Quad},
    {"Model", PrimitiveType::Model},
}};

}  // namespace

void MeshRenderer::ReadFields(const FieldReader& fields) {
    Renderer::ReadFields(fields);
    fields.Read("shape", shape, kShapeNames);
    std::string model;
    fields.Read("model", model);
    // Read after "shape" so that a model wins: "shape": "Cube" with a model name ends as Model. An
    // empty name must not reach SetModel, which would switch the shape anyway.
    if (!model.empty()) {
        SetModel(std::move(model));
    }
}

}  // namespace platform
