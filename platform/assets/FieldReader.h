#pragma once

#include "platform/assets/Json.h"
#include "platform/assets/Prefab.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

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

    // Converts one JSON value; false (logged) when it has the wrong shape.
    bool                Convert(const Json& value, std::string_view name, bool& out) const;
    bool                Convert(const Json& value, std::string_view name, int& out) const;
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

}  // namespace platform
