/*
 * Awake gathers the labels below this object, and SetText writes one string to each that still
 * exists. Called while the list is empty, SetText only stores the text.
 */
#include "foundation/ui/UILabelGroupControl.h"

#include "platform/assets/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Utf8.h"

namespace game {

void UILabelGroupControl::Awake() {
    for (platform::Label* label : GetGameObject().GetComponentsInChildren<platform::Label>()) {
        labels.emplace_back(*label);
    }
}

void UILabelGroupControl::SetText(std::string value) {
    mText = std::move(value);
    for (std::size_t index = 0; index < labels.size(); ++index) {
        platform::Label* label = labels[index].Get();
        if (label == nullptr) {
            continue;
        }
        if (index == 0 && mMaxLine != 0) {
            // The limit counts characters, not bytes or lines: with mMaxLine 10, nine characters
            // let the label grow and ten make it shrink its content.
            const bool shortText = platform::Utf8::CountChars(mText) < mMaxLine;
            label->SetOverflow(shortText ? platform::Label::Overflow::ResizeFreely : platform::Label::Overflow::ShrinkContent);
        }
        label->SetText(mText);
    }
}

void UILabelGroupControl::ReadFields(const platform::FieldReader& fields) {
    fields.Read("mText", mText);
    fields.Read("mMaxLine", mMaxLine);
}

}  // namespace game
