/*
 * Reads typed values for a component out of a template's JSON fields. Each Read looks the field up
 * with Raw, passes it to the Convert for its type and stores the result only if that succeeds. A
 * missing field is silent and leaves the caller's default, while a value of the wrong kind is
 * logged with the template and field name. ResolveObject works separately and turns a reference in
 * the data into an object.
 */
#include "platform/assets/FieldReader.h"

#include "platform/assets/Resources.h"
#include "platform/base/Log.h"

#include <cstdint>
#include <cstdlib>

namespace platform {
namespace {

// The array out must have room for maximum values. On failure it may be partly written, and
// entries the JSON doesn't give keep their earlier content, so callers pass a local array filled
// with defaults.
bool ReadFloats(const Json& value, float* out, std::size_t minimum, std::size_t maximum) {
    if (!value.is_array() || value.size() < minimum || value.size() > maximum) {
        return false;
    }
    for (std::size_t index = 0; index < value.size(); ++index) {
        if (!value[index].is_number()) {
            return false;
        }
        out[index] = value[index].get<float>();
    }
    return true;
}

// Takes #rrggbb or #rrggbbaa and writes out only on success. For example, #ff8000 gives 255/255 =
// 1, 128/255 = about 0.502 and 0, with alpha left at 1.
bool ParseHexColor(const std::string& text, Color& out) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') {
        return false;
    }
    float channels[4] = {0, 0, 0, 1};
    // Seven characters give (7 - 1) / 2 = 3 channels, nine give 4.
    for (std::size_t channel = 0; channel < (text.size() - 1) / 2; ++channel) {
        const std::string pair = text.substr(1 + channel * 2, 2);
        char* end = nullptr;
        const long byte = std::strtol(pair.c_str(), &end, 16);
        // strtol stops at the first character that is not a hex digit: for "1g" it reads only one,
        // and the colour is refused.
        if (end != pair.c_str() + 2) {
            return false;
        }
        channels[channel] = static_cast<float>(byte) / 255.0f;
    }
    out = Color(channels[0], channels[1], channels[2], channels[3]);
    return true;
}

}  // namespace

FieldReader::FieldReader(const Json& componentFields, GameObject& templateRoot, std::string_view sourceName)
    : fields(componentFields), root(templateRoot), source(sourceName) {}

bool FieldReader::Has(std::string_view name) const {
    return Raw(name) != nullptr;
}

// Null means the field is absent. A field written as JSON null still gives a pointer, which lets a
// PrefabRef be cleared on purpose. The pointer leads into the JSON data and must not outlive it.
const Json* FieldReader::Raw(std::string_view name) const {
    if (!fields.is_object()) {
        return nullptr;
    }
    const auto found = fields.find(name);
    return found == fields.end() ? nullptr : &*found;
}

void FieldReader::Complain(std::string_view name, std::string_view expected) const {
    Log::Errorf("Template '{}': field '{}' should be {}", source, name, expected);
}

void FieldReader::ReportUnknownName(std::string_view name, std::string_view given, std::string_view kept,
                                    std::string_view known) const {
    Log::Errorf("Template '{}': field '{}' has unknown name '{}' (known: {}); '{}' kept", source, name, given, known, kept);
}

// Static, so a reader made for a missing child has an empty object that stays valid after Child
// returns.
const Json& FieldReader::NoFields() {
    static const Json empty = Json::object();
    return empty;
}

// The result can be read without a check: for a missing or wrong field it has no fields, so each
// Read keeps its default. Only the wrong kind is logged. The root is passed on unchanged, so
// references inside the child still start at the template root.
FieldReader FieldReader::Child(std::string_view name) const {
    const Json* value = Raw(name);
    if (value == nullptr) {
        return FieldReader(NoFields(), root, source);
    }
    if (!value->is_object()) {
        Complain(name, "an object of fields");
        return FieldReader(NoFields(), root, source);
    }
    return FieldReader(*value, root, source);
}

// Converts into a temporary first, so a failed conversion cannot leave the caller's default half
// overwritten.
#define PLATFORM_FIELD_READ(Type)                                          \
    void FieldReader::Read(std::string_view name, Type& out) const {       \
        if (const Json* value = Raw(name)) {                               \
            Type converted{};                                              \
            if (Convert(*value, name, converted)) {                        \
                out = std::move(converted);                                \
            }                                                              \
        }                                                                  \
    }
PLATFORM_FIELD_READ(bool)
PLATFORM_FIELD_READ(int)
PLATFORM_FIELD_READ(std::uint32_t)
PLATFORM_FIELD_READ(float)
PLATFORM_FIELD_READ(double)
PLATFORM_FIELD_READ(std::string)
PLATFORM_FIELD_READ(Vector2)
PLATFORM_FIELD_READ(Vector3)
PLATFORM_FIELD_READ(Quaternion)
PLATFORM_FIELD_READ(Color)
PLATFORM_FIELD_READ(PrefabRef)
#undef PLATFORM_FIELD_READ

bool FieldReader::Convert(const Json& value, std::string_view name, bool& out) const {
    if (value.is_boolean()) {
        out = value.get<bool>();
        return true;
    }
    // Whole numbers also count: 0 is false and other values are true.
    if (value.is_number_integer()) {
        out = value.get<int>() != 0;
        return true;
    }
    Complain(name, "true or false");
    return false;
}

bool FieldReader::Convert(const Json& value, std::string_view name, int& out) const {
    if (value.is_number_integer()) {
        // Read wide so the range can be checked before narrowing: 3000000000 is refused and not
        // wrapped. A number written as 2.0 is not an integer to the JSON library and is refused
        // too.
        const auto wide = value.get<long long>();
        if (wide >= INT32_MIN && wide <= INT32_MAX) {
            out = static_cast<int>(wide);
            return true;
        }
    }
    Complain(name, "a whole number");
    return false;
}

bool FieldReader::Convert(const Json& value, std::string_view name, std::uint32_t& out) const {
    if (value.is_number_integer()) {
        const auto wide = value.get<long long>();
        // Without the lower bound, -1 would turn into 4294967295.
        if (wide >= 0 && wide <= UINT32_MAX) {
            out = static_cast<std::uint32_t>(wide);
            return true;
        }
    }
    Complain(name, "a whole number from 0 to 4294967295");
    return false;
}

bool FieldReader::Convert(const Json& value, std::string_view name, float& out) const {
    // Whole numbers pass as well, so data may say 1 for 1.0.
    if (value.is_number()) {
        out = value.get<float>();
        return true;
    }
    Complain(name, "a number");
    return false;
}

bool FieldReader::Convert(const Json& value, std::string_view name, double& out) const {
    if (value.is_number()) {
        out = value.get<double>();
        return true;
    }
    Complain(name, "a number");
    return false;
}

bool FieldReader::Convert(const Json& value, std::string_view name, std::string& out) const {
    if (value.is_string()) {
        out = value.get<std::string>();
        return true;
    }
    Complain(name, "a text");
    return false;
}

bool FieldReader::Convert(const Json& value, std::string_view name, Vector2& out) const {
    float xy[2] = {0, 0};
    if (ReadFloats(value, xy, 2, 2)) {
        out = Vector2(xy[0], xy[1]);
        return true;
    }
    Complain(name, "[x, y]");
    return false;
}

bool FieldReader::Convert(const Json& value, std::string_view name, Vector3& out) const {
    float xyz[3] = {0, 0, 0};
    if (ReadFloats(value, xyz, 3, 3)) {
        out = Vector3(xyz[0], xyz[1], xyz[2]);
        return true;
    }
    Complain(name, "[x, y, z]");
    return false;
}

bool FieldReader::Convert(const Json& value, std::string_view name, Quaternion& out) const {
    Vector3 euler;
    // A rotation is written as three Euler angles. The Vector3 conversion has already logged a bad
    // value, so nothing is logged again here.
    if (Convert(value, name, euler)) {
        out = Quaternion::Euler(euler);
        return true;
    }
    return false;
}

bool FieldReader::Convert(const Json& value, std::string_view name, Color& out) const {
    // Alpha starts at 1, so a colour with three numbers is opaque.
    float rgba[4] = {0, 0, 0, 1};
    if (ReadFloats(value, rgba, 3, 4)) {
        out = Color(rgba[0], rgba[1], rgba[2], rgba[3]);
        return true;
    }
    if (value.is_string() && ParseHexColor(value.get<std::string>(), out)) {
        return true;
    }
    Complain(name, "a colour ([r, g, b, a] or \"#rrggbb\")");
    return false;
}

bool FieldReader::Convert(const Json& value, std::string_view name, PrefabRef& out) const {
    // An explicit null clears the reference, whereas a missing field keeps the default.
    if (value.is_null()) {
        out = nullptr;
        return true;
    }
    if (!value.is_string()) {
        Complain(name, "a template path");
        return false;
    }
    out = Resources::LoadPrefab(value.get<std::string>());
    // A missing template is logged but still counts as converted, so the caller's reference
    // becomes null and its default is not kept.
    if (!out) {
        Log::Errorf("Template '{}': field '{}' names missing template '{}'", source, name, value.get<std::string>());
    }
    return true;
}

// A "ref" path is looked up below the template root, while "find" goes through GameObject::Find
// and does not depend on the root. If both are texts, "ref" decides, and a failed "ref" does not
// go on to "find". Each failure is logged and gives null.
GameObject* FieldReader::ResolveObject(const Json& value, std::string_view name) const {
    if (!value.is_object()) {
        Complain(name, "{\"ref\": path} or {\"find\": path}");
        return nullptr;
    }
    if (const auto ref = value.find("ref"); ref != value.end() && ref->is_string()) {
        const std::string path = ref->get<std::string>();
        // An empty path means the template root itself.
        if (path.empty()) {
            return &root;
        }
        if (Transform* found = root.GetTransform().Find(path)) {
            return &found->GetGameObject();
        }
        Log::Errorf("Template '{}': field '{}' refers to missing child '{}'", source, name, path);
        return nullptr;
    }
    if (const auto find = value.find("find"); find != value.end() && find->is_string()) {
        GameObject* found = GameObject::Find(find->get<std::string>());
        if (found == nullptr) {
            Log::Errorf("Template '{}': field '{}' found no object '{}'", source, name, find->get<std::string>());
        }
        return found;
    }
    Complain(name, "{\"ref\": path} or {\"find\": path}");
    return nullptr;
}

}  // namespace platform
