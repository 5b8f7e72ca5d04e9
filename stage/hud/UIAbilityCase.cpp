/*
 * Fills one upgrade card from an ability and its table record. SetCase stores the record's id,
 * looks up the localized texts, picks the number for the level after the current one and passes it
 * through ValueText, which colours and formats the last line. Widget references come from
 * ReadFields.
 */
#include "stage/hud/UIAbilityCase.h"

#include "combat/run/AbilityBind.h"
#include "foundation/table/TableMgr.h"
#include "foundation/ui/WidgetRefs.h"
#include "platform/assets/FieldReader.h"
#include "platform/text/TextFormat.h"

#include <algorithm>
#include <regex>

namespace game {
namespace {

constexpr std::string_view kCaptionColour = "[000000]";
constexpr std::string_view kValueColour = "[0c10c7]";

bool HasNumberedPlaceholder(std::string_view text) {
    // The closing brace must directly follow the digits: "{0}" matches, "{0:F1}" does not. Static,
    // so the pattern is compiled once.
    static const std::regex placeholder(R"(\{[\d]+\})");
    return std::regex_search(text.begin(), text.end(), placeholder);
}

}  // namespace

std::string UIAbilityCase::ValueText(std::string_view text, float value) {
    if (!HasNumberedPlaceholder(text)) {
        return std::string(text);
    }
    std::string format(text);
    if (const std::size_t colon = format.find(':'); colon != std::string::npos) {
        // "Power: {0}" becomes "[000000]Power:[0c10c7] {0}" before the number is put in.
        format = std::string(kCaptionColour) + format.substr(0, colon + 1) + std::string(kValueColour) + format.substr(colon + 1);
    }
    return platform::TextFormat::Format(format, value);
}

void UIAbilityCase::SetCase(const AbilityBind& ability) {
    const AbilityInfo& info = ability.aInfo;
    id = info.Id;
    if (platform::Sprite* sprite = icon.Get()) {
        sprite->spriteName = info.iconName;
    }
    const int nextLevel = ability.level + 1;
    widget_refs::SetText(abilityName, platform::TextFormat::Format("{0}\nLv. {1}", TableMgr::LocalizeString(info.nameId), nextLevel));
    widget_refs::SetText(explanation, TableMgr::LocalizeString(info.expId));
    // A card never shows past the list's last value.
    const std::vector<float>& values = ability.aValue.levelValue;
    // The list is indexed by the next level itself: with values 5, 10, 15, level 0 shows 10, and
    // level 4 is clamped to index 2 and shows 15. The empty test comes first because clamp needs
    // an upper bound no lower than 0.
    const float value = values.empty() ? 0.0f : values[static_cast<std::size_t>(std::clamp(nextLevel, 0, static_cast<int>(values.size()) - 1))];
    widget_refs::SetText(abilityValue, ValueText(TableMgr::LocalizeString(info.valueExpId), value));
}

void UIAbilityCase::ReadFields(const platform::FieldReader& fields) {
    fields.Read("icon", icon);
    fields.Read("iconBackground", iconBackground);
    fields.Read("abilityName", abilityName);
    fields.Read("explanation", explanation);
    fields.Read("abilityValue", abilityValue);
    fields.Read("collider", collider);
}

}  // namespace game
