#pragma once

#include "platform/render/PrimitiveType.h"
#include "platform/render/Renderer.h"

#include <string>

namespace platform {

// A mesh drawn at its object's transform: a primitive shape or a named model.
class MeshRenderer : public Renderer {
public:
    explicit            MeshRenderer(PrimitiveType shape = PrimitiveType::Cube) : shape(shape) {}

    // The renderer's fields, "shape" by name ("Capsule") and "model" (a name; makes it Model).
    void                ReadFields(const FieldReader& fields) override;

    PrimitiveType       Shape() const { return shape; }
    void                SetShape(PrimitiveType value) { shape = value; }
    const std::string&  ModelName() const { return modelName; }
    // Makes the shape Model.
    void                SetModel(std::string name) { modelName = std::move(name); shape = PrimitiveType::Model; }
    bool                WantsUpdate() const override { return false; }

private:
    PrimitiveType       shape;
    std::string         modelName;
};

}  // namespace platform
