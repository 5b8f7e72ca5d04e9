/*
 * Reads the picture's name and shown part, accepting uvRect only as an array of four numbers; any
 * other form is logged and the rectangle keeps its value, which by default covers the whole
 * picture.
 */
#include "platform/ui/Texture.h"

#include "platform/assets/FieldReader.h"
#include "platform/base/Log.h"

namespace platform {

void Texture::ReadFields(const FieldReader& fields) {
    Widget::ReadFields(fields);
    fields.Read("textureName", textureName);
    if (const Json* uv = fields.Raw("uvRect"); uv != nullptr) {
        if (uv->is_array() && uv->size() == 4 && (*uv)[0].is_number() && (*uv)[1].is_number() &&
            (*uv)[2].is_number() && (*uv)[3].is_number()) {
            uvRect = Rect((*uv)[0].get<float>(), (*uv)[1].get<float>(), (*uv)[2].get<float>(), (*uv)[3].get<float>());
        } else {
            Log::Errorf("Texture '{}': uvRect should be [x, y, width, height]", Name());
        }
    }
}

}  // namespace platform
