#pragma once

#include "platform/assets/EnumName.h"
#include "platform/assets/Json.h"
#include "platform/assets/Prefab.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace platform {

// Hands a component the fields its template gives. A field that is missing leaves the
// component's default; one of the wrong shape is logged and also leaves the default.
// Object references: { "ref": "Child/Path" } is relative to the template's root ("" is the root
// itself), { "find": "Name/Path" } searches the loaded scenes. Templates: "Folder/Name".
class FieldReader {
public:
                        FieldReader(const Json& fields, GameObject& templateRoot, std::string_view sourceName);

    bool                Has(std::string_view name) const;
    const Json*         Raw(std::string_view name) const;

    void                Read(std::string_view name, bool& out) const;
    void                Read(std::string_view name, int& out) const;
    void                Read(std::string_view name, std::uint32_t& out) const;
    void                Read(std::string_view name, float& out) const;
    void                Read(std::string_view name, double& out) const;
    void                Read(std::string_view name, std::string& out) const;
    void                Read(std::string_view name, Vector2& out) const;
    void                Read(std::string_view name, Vector3& out) const;
    void                Read(std::string_view name, Quaternion& out) const;   // Euler degrees
    void                Read(std::string_view name, Color& out) const;        // [r,g,b(,a)] or "#rrggbb(aa)"
    void                Read(std::string_view name, PrefabRef& out) const;
    template <typename T>
    void                Read(std::string_view name, Ref<T>& out) const;
    template <typename E, typename = std::enable_if_t<std::is_enum_v<E>>>
    void                Read(std::string_view name, E& out) const;
    template <typename T>
    void                Read(std::string_view name, std::vector<T>& out) const;
    // An enum by name ("shape": "Capsule"); an unknown name is logged and keeps out.
    template <typename E, std::size_t N>
    void                Read(std::string_view name, E& out, const std::array<EnumName<E>, N>& names) const;

    // A nested object of fields ("main": { ... }): empty when missing, logged and empty when the
    // field is not an object. References in it resolve against the same template root.
    FieldReader         Child(std::string_view name) const;
    // Calls each(FieldReader) for every object of a list field ("bursts": [{...}, {...}]); a
    // field that is not a list is logged and skipped, and so is each entry that is not an object.
    template <typename Each>
    void                ForEachChild(std::string_view name, Each each) const;
    // Calls each(name, value) for every field, for data keyed by free names ("_Hit": 0.5).
    template <typename Each>
    void                ForEachField(Each each) const;

    // Converts one JSON value; false (logged) when it has the wrong shape.
    bool                Convert(const Json& value, std::string_view name, bool& out) const;
    bool                Convert(const Json& value, std::string_view name, int& out) const;
    bool                Convert(const Json& value, std::string_view name, std::uint32_t& out) const;
    bool                Convert(const Json& value, std::string_view name, float& out) const;
    bool                Convert(const Json& value, std::string_view name, double& out) const;
    bool                Convert(const Json& value, std::string_view name, std::string& out) const;
    bool                Convert(const Json& value, std::string_view name, Vector2& out) const;
    bool                Convert(const Json& value, std::string_view name, Vector3& out) const;
    bool                Convert(const Json& value, std::string_view name, Quaternion& out) const;
    bool                Convert(const Json& value, std::string_view name, Color& out) const;
    bool                Convert(const Json& value, std::string_view name, PrefabRef& out) const;
    template <typename T>
    bool                Convert(const Json& value, std::string_view name, Ref<T>& out) const;

private:
    GameObject*         ResolveObject(const Json& value, std::string_view name) const;
    void                Complain(std::string_view name, std::string_view expected) const;
    void                ReportUnknownName(std::string_view name, std::string_view given, std::string_view kept,
                                          std::string_view known) const;
    static const Json&  NoFields();

    const Json&         fields;
    GameObject&         root;
    std::string         source;
};

template <typename T>
bool FieldReader::Convert(const Json& value, std::string_view name, Ref<T>& out) const {
    if (value.is_null()) {
        out.Reset();
        return true;
    }
    GameObject* object = ResolveObject(value, name);
    if (object == nullptr) {
        return false;
    }
    if constexpr (std::is_same_v<T, GameObject>) {
        out = Ref<T>(object);
    } else if constexpr (std::is_same_v<T, Transform>) {
        out = Ref<T>(&object->GetTransform());
    } else {
        T* component = object->GetComponent<T>();
        if (component == nullptr) {
            Complain(name, "an object with the referenced component");
            return false;
        }
        out = Ref<T>(component);
    }
    return true;
}

template <typename T>
void FieldReader::Read(std::string_view name, Ref<T>& out) const {
    if (const Json* value = Raw(name)) {
        Ref<T> converted;
        if (Convert(*value, name, converted)) {
            out = converted;
        }
    }
}

template <typename E, typename>
void FieldReader::Read(std::string_view name, E& out) const {
    int number = static_cast<int>(out);
    if (const Json* value = Raw(name); value != nullptr && Convert(*value, name, number)) {
        out = static_cast<E>(number);
    }
}

template <typename T>
void FieldReader::Read(std::string_view name, std::vector<T>& out) const {
    const Json* value = Raw(name);
    if (value == nullptr) {
        return;
    }
    if (!value->is_array()) {
        Complain(name, "a list");
        return;
    }
    std::vector<T> converted;
    converted.reserve(value->size());
    for (const Json& element : *value) {
        T item{};
        if constexpr (std::is_enum_v<T>) {
            int number = 0;
            if (!Convert(element, name, number)) {
                return;
            }
            item = static_cast<T>(number);
        } else if (!Convert(element, name, item)) {
            return;
        }
        converted.push_back(std::move(item));
    }
    out = std::move(converted);
}

template <typename E, std::size_t N>
void FieldReader::Read(std::string_view name, E& out, const std::array<EnumName<E>, N>& names) const {
    const Json* value = Raw(name);
    std::string given;
    if (value == nullptr || !Convert(*value, name, given)) {
        return;
    }
    for (const EnumName<E>& entry : names) {
        if (entry.name == given) {
            out = entry.value;
            return;
        }
    }
    std::string known;
    for (const EnumName<E>& entry : names) {
        known += known.empty() ? "" : ", ";
        known += entry.name;
    }
    ReportUnknownName(name, given, NameOf(out, names), known);
}

template <typename Each>
void FieldReader::ForEachChild(std::string_view name, Each each) const {
    const Json* value = Raw(name);
    if (value == nullptr) {
        return;
    }
    if (!value->is_array()) {
        Complain(name, "a list of objects");
        return;
    }
    for (const Json& element : *value) {
        if (!element.is_object()) {
            Complain(name, "a list of objects");
            continue;
        }
        each(FieldReader(element, root, source));
    }
}

template <typename Each>
void FieldReader::ForEachField(Each each) const {
    if (!fields.is_object()) {
        return;
    }
    for (auto entry = fields.begin(); entry != fields.end(); ++entry) {
        each(std::string_view(entry.key()), *entry);
    }
}

}  // namespace platform
