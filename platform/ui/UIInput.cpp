#include "platform/ui/UIInput.h"

#include "platform/assets/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/ui/EnumField.h"
#include "platform/ui/Utf8.h"

namespace platform {
namespace {

Ref<UIInput> currentInput;
Ref<UIInput> selectedInput;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

UIInput* UIInput::Current() {
    return currentInput.Get();
}

UIInput* UIInput::Selection() {
    return selectedInput.Get();
}

bool UIInput::IsSelected() const {
    return selectedInput.Get() == this;
}

void UIInput::SetSelected(bool selected) {
    if (selected) {
        selectedInput = Ref<UIInput>(this);
    } else if (IsSelected()) {
        selectedInput.Reset();
    }
    UpdateLabel();
}

void UIInput::OnDisable() {
    SetSelected(false);
}

void UIInput::OnClick() {
    SetSelected(true);
}

bool UIInput::Accepts(std::string_view character, std::string_view before) const {
    if (character.size() != 1) {
        return validation == Validation::None;
    }
    const char c = character[0];
    if (c == '\n' || c == '\r') {
        return false;
    }
    switch (validation) {
    case Validation::Integer: return IsDigit(c) || (c == '-' && before.empty());
    case Validation::Alphanumeric: return IsDigit(c) || IsLetter(c);
    case Validation::None: return true;
    }
    return true;
}

void UIInput::SetValue(std::string_view text) {
    std::string accepted;
    int count = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t length = Utf8::CharLength(text, pos);
        const std::string_view character = text.substr(pos, length);
        pos += length;
        if (characterLimit > 0 && count >= characterLimit) {
            break;
        }
        if (Accepts(character, accepted)) {
            accepted += character;
            ++count;
        }
    }
    if (accepted == value) {
        return;
    }
    value = std::move(accepted);
    UpdateLabel();
    Notify(onChange);
}

void UIInput::Insert(std::string_view typed) {
    // A line break submits what came before it; the rest is typed after.
    const std::size_t lineBreak = typed.find('\n');
    SetValue(value + std::string(typed.substr(0, lineBreak)));
    if (lineBreak != std::string_view::npos) {
        Submit();
        Insert(typed.substr(lineBreak + 1));
    }
}

void UIInput::Backspace() {
    if (value.empty()) {
        return;
    }
    std::size_t last = 0;
    for (std::size_t pos = 0; pos < value.size(); pos += Utf8::CharLength(value, pos)) {
        last = pos;
    }
    SetValue(std::string_view(value).substr(0, last));
}

void UIInput::Submit() {
    Notify(onSubmit);
}

void UIInput::Notify(UIEvent& event) {
    const Ref<UIInput> previous = currentInput;
    currentInput = Ref<UIInput>(this);
    event.Invoke();
    currentInput = previous;
}

void UIInput::UpdateLabel() const {
    if (Label* shown = label.Get()) {
        shown->SetText(value.empty() && !IsSelected() ? defaultText : value);
    }
}

void UIInput::ReadFields(const FieldReader& fields) {
    fields.Read("label", label);
    fields.Read("defaultText", defaultText);
    fields.Read("characterLimit", characterLimit);
    ReadEnumField(fields, "validation", validation, {"None", "Integer", "Alphanumeric"});
    std::string initial;
    fields.Read("value", initial);
    value = initial;
    onChange.Read(fields, "onChange");
    onSubmit.Read(fields, "onSubmit");
}

}  // namespace platform
