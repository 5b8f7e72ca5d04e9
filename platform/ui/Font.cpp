/*
 * Loads a font's family name from a JSON text resource, logging an error and returning null when
 * that fails.
 */
#include "platform/ui/Font.h"

#include "platform/assets/Json.h"
#include "platform/assets/Resources.h"
#include "platform/base/Log.h"

namespace platform {

std::shared_ptr<const Font> Font::Load(std::string_view path) {
    const std::optional<std::string> text = Resources::LoadText(path);
    if (!text) {
        Log::Errorf("Font '{}' is not among the resources", path);
        return nullptr;
    }
    // With exceptions off, broken JSON yields a discarded value that is no object, so the check
    // below reports it too.
    const Json asset = Json::parse(*text, nullptr, false);
    if (!asset.is_object() || !asset.contains("family") || !asset["family"].is_string() ||
        asset["family"].get<std::string>().empty()) {
        Log::Errorf("Font '{}' names no family", path);
        return nullptr;
    }
    return std::make_shared<const Font>(asset["family"].get<std::string>());
}

}  // namespace platform
