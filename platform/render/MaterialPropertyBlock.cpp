/*
 * Stores named shader values in one flat list, where an entry is identified by its name together
 * with its kind. The setters and ReadFields end in Set, which replaces or appends, and the typed
 * getters go through Find and supply a default when nothing matches. Lookups are linear searches.
 */
#include "platform/render/MaterialPropertyBlock.h"

#include "platform/assets/FieldReader.h"

#include <algorithm>

namespace platform {
namespace {

// Every value of one kind under its free property name; a value of the wrong shape is logged
// and left out.
template <typename T, typename Store>
void ReadValues(const FieldReader& fields, std::string_view group, Store store) {
    const FieldReader values = fields.Child(group);
    values.ForEachField([&values, &store](std::string_view name, const Json& value) {
        // A fresh value each time, so nothing carries over from the field before.
        T converted{};
        if (values.Convert(value, name, converted)) {
            store(name, std::move(converted));
        }
    });
}

}  // namespace

// Going through the setters wraps texture names and offsets in their own types, which is what
// gives them separate kinds in the variant. Loaded values are merged: entries already in the block
// stay unless the data names the same name and kind.
void MaterialPropertyBlock::ReadFields(const FieldReader& fields) {
    ReadValues<float>(fields, "floats", [this](std::string_view name, float value) { SetFloat(name, value); });
    ReadValues<Color>(fields, "colors", [this](std::string_view name, const Color& value) { SetColor(name, value); });
    ReadValues<std::string>(fields, "textures", [this](std::string_view name, std::string value) { SetTexture(name, std::move(value)); });
    ReadValues<Vector2>(fields, "textureOffsets", [this](std::string_view name, const Vector2& value) { SetTextureOffset(name, value); });
}

void MaterialPropertyBlock::Set(std::string_view name, Value value) {
    for (Property& property : properties) {
        // The variant index is the kind. Setting a texture for "_MainTex" leaves its offset alone,
        // while a second offset replaces the first.
        if (property.name == name && property.value.index() == value.index()) {
            property.value = std::move(value);
            return;
        }
    }
    properties.push_back({std::string(name), std::move(value)});
}

template <typename T>
const T* MaterialPropertyBlock::Find(std::string_view name) const {
    for (const Property& property : properties) {
        // A matching name of another kind does not end the search, since the wanted kind may come
        // later. The pointer returned is good only until the list next changes.
        if (property.name == name) {
            if (const T* found = std::get_if<T>(&property.value)) {
                return found;
            }
        }
    }
    return nullptr;
}

Color MaterialPropertyBlock::GetColor(std::string_view name) const {
    const Color* found = Find<Color>(name);
    return found != nullptr ? *found : Color::Clear();
}

float MaterialPropertyBlock::GetFloat(std::string_view name) const {
    const float* found = Find<float>(name);
    return found != nullptr ? *found : 0.0f;
}

Vector2 MaterialPropertyBlock::GetTextureOffset(std::string_view name) const {
    const TextureOffset* found = Find<TextureOffset>(name);
    return found != nullptr ? found->offset : Vector2::Zero();
}

std::string MaterialPropertyBlock::GetTexture(std::string_view name) const {
    const TextureName* found = Find<TextureName>(name);
    return found != nullptr ? found->name : std::string();
}

bool MaterialPropertyBlock::HasProperty(std::string_view name) const {
    // Ignores the kind: with only a float "_Hit" this is true, yet GetColor("_Hit") still returns
    // clear.
    return std::any_of(properties.begin(), properties.end(), [name](const Property& property) { return property.name == name; });
}

}  // namespace platform
