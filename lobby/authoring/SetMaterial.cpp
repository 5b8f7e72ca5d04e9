/*
 * Hands one material to a whole object tree from the frame update. ReadFields builds the material
 * and the flag, and the first update that finds the flag set applies the one and clears the other.
 */
#include "lobby/authoring/SetMaterial.h"

#include "platform/assets/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/render/Renderer.h"

namespace game {

void SetMaterial::ReadFields(const platform::FieldReader& fields) {
    if (fields.Has("targetMaterial")) {
        // Created only when the field is present, so an absent material stays null and Apply
        // changes nothing.
        targetMaterial = std::make_shared<platform::Material>();
        targetMaterial->ReadFields(fields.Child("targetMaterial"));
    }
    fields.Read("setMaterial", setMaterial);
}

void SetMaterial::Apply() const {
    if (!targetMaterial) {
        return;
    }
    for (platform::Renderer* renderer : GetGameObject().GetComponentsInChildren<platform::Renderer>(true)) {
        renderer->SetSharedMaterial(targetMaterial);
    }
}

void SetMaterial::Update() {
    if (!setMaterial) {
        return;
    }
    Apply();
    setMaterial = false;
    platform::Object::Destroy(&GetGameObject());
}

}  // namespace game
