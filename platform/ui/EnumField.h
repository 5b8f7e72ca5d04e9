#pragma once

#include "platform/assets/FieldReader.h"
#include "platform/base/Log.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace platform {

// Reads an enum field given either as its number or as its name; names are listed in value
// order from 0. An unknown name is logged and leaves the default.
template <typename E>
void ReadEnumField(const FieldReader& fields, std::string_view name, E& out, std::initializer_list<std::string_view> names) {
    const Json* value = fields.Raw(name);
    if (value == nullptr) {
        return;
    }
    if (value->is_string()) {
        const std::string text = value->get<std::string>();
        int index = 0;
        for (const std::string_view candidate : names) {
            if (candidate == text) {
                out = static_cast<E>(index);
                return;
            }
            ++index;
        }
        Log::Errorf("UI field '{}': unknown value '{}'", name, text);
        return;
    }
    fields.Read(name, out);
}

}  // namespace platform
