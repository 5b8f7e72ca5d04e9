/*
 * Edits one UTF-8 string with a caret kept as a byte offset at the start of a character. SetValue,
 * typing and deletion all end in Assign, which places the caret, refreshes the label and then runs
 * the onChange handlers if the text changed. Filter applies validation and the limit before
 * SetValue or typing assigns; deletions skip it. The selected field and the field running its
 * handlers are file-wide references, so at most one field is selected at a time. UpdateLabel
 * rebuilds the label and caret bar from this state, so a change of caret, selection or composition
 * has to be followed by it.
 */
#include "platform/ui/UIInput.h"

#include "platform/assets/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/ui/EnumField.h"
#include "platform/ui/Utf8.h"

#include <algorithm>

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

// The start of the character that holds byte pos (pos itself at a character's start).
std::size_t CharStartAtOrBefore(std::string_view text, std::size_t pos) {
    // Walks from the front by character lengths. In an "a" followed by a two-byte character, pos 2
    // falls inside the second one and gives 1.
    std::size_t start = 0;
    for (std::size_t at = 0; at < text.size() && at <= pos; at += Utf8::CharLength(text, at)) {
        start = at;
    }
    // The end of the text is a valid caret place too, though no character starts there.
    return pos >= text.size() ? text.size() : start;
}

// With characters starting at 0, 1 and 3, pos 3 gives 1; pos 0 gives 0.
std::size_t PreviousCharStart(std::string_view text, std::size_t pos) {
    std::size_t previous = 0;
    for (std::size_t at = 0; at < pos; at += Utf8::CharLength(text, at)) {
        previous = at;
    }
    return previous;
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
    if (selected && !IsSelected()) {
        selectedInput = Ref<UIInput>(this);
        caret = value.size();
    } else if (!selected && IsSelected()) {
        selectedInput.Reset();
        // Text still being composed is dropped here, not added to the value.
        composition.clear();
        compositionCursor = 0;
    }
    UpdateLabel();
}

void UIInput::Awake() {
    UpdateLabel();
}

void UIInput::Update() {
    caretBar.Blink();
}

void UIInput::OnDisable() {
    // A disabled field must not go on receiving typed text.
    SetSelected(false);
}

void UIInput::OnClick() {
    SetSelected(true);
}

bool UIInput::Accepts(std::string_view character, std::string_view before) const {
    // A character of several bytes passes only without validation, as the rules below know single
    // bytes.
    if (character.size() != 1) {
        return validation == Validation::None;
    }
    const char c = character[0];
    // Refused under each validation, so the value stays on one line even when SetValue is given a
    // break.
    if (c == '\n' || c == '\r') {
        return false;
    }
    switch (validation) {
    // A minus counts only while nothing has been accepted before it: "-5" stays, "12-3" becomes
    // "123".
    case Validation::Integer: return IsDigit(c) || (c == '-' && before.empty());
    case Validation::Alphanumeric: return IsDigit(c) || IsLetter(c);
    case Validation::None: return true;
    }
    return true;
}

std::string UIInput::Filter(std::string_view text, int maxChars) const {
    std::string accepted;
    int count = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t length = Utf8::CharLength(text, pos);
        const std::string_view character = text.substr(pos, length);
        pos += length;
        // Only accepted characters count towards the limit: with Integer and a limit of 2, "1a2b3"
        // gives "12".
        if (maxChars >= 0 && count >= maxChars) {
            break;
        }
        if (Accepts(character, accepted)) {
            accepted += character;
            ++count;
        }
    }
    return accepted;
}

void UIInput::Assign(std::string accepted, std::size_t newCaret) {
    // Set before the handlers run, and moved back to a character's start if the new text has none
    // at that byte.
    caret = CharStartAtOrBefore(accepted, std::min(newCaret, accepted.size()));
    if (accepted == value) {
        // The caret may have moved although the text is the same.
        UpdateLabel();
        return;
    }
    value = std::move(accepted);
    UpdateLabel();
    // Last, when value, caret and label agree, because handlers may read or set this field again.
    Notify(onChange);
}

void UIInput::SetValue(std::string_view text) {
    std::string accepted = Filter(text, characterLimit > 0 ? characterLimit : -1);
    const std::size_t kept = caret <= accepted.size() ? caret : accepted.size();
    Assign(std::move(accepted), kept);
}

void UIInput::InsertAtCaret(std::string_view typed) {
    // The text after the caret is kept whole and its length taken off the limit. With limit 5,
    // "abcd" and the caret at 2, typing "xyz" leaves room for 3: the head becomes "abx", the value
    // "abxcd" and the caret 3.
    const std::string tail = value.substr(caret);
    // Typing into a full field is refused, as a field's limit is.
    const int room = characterLimit > 0 ? std::max(characterLimit - Utf8::CountChars(tail), 0) : -1;
    // The text before the caret is filtered again with the typed part, so that a minus typed after
    // digits is seen to be out of place.
    std::string head = Filter(value.substr(0, caret) + std::string(typed), room);
    const std::size_t newCaret = head.size();
    Assign(head + tail, newCaret);
}

void UIInput::Insert(std::string_view typed) {
    // A line break submits what came before it; the rest is typed after.
    const std::size_t lineBreak = typed.find('\n');
    // Without a break the position is npos and substr takes everything.
    InsertAtCaret(typed.substr(0, lineBreak));
    if (lineBreak != std::string_view::npos) {
        Submit();
        // Goes in at the caret the submit handlers left, and repeats for each further break:
        // "ab\ncd" types "ab", submits, then types "cd".
        Insert(typed.substr(lineBreak + 1));
    }
}

void UIInput::Backspace() {
    if (caret == 0) {
        return;
    }
    const std::size_t start = PreviousCharStart(value, caret);
    // Works on a copy, since Assign compares the new text with value to decide whether to notify.
    std::string shorter = value;
    shorter.erase(start, caret - start);
    Assign(std::move(shorter), start);
}

void UIInput::Delete() {
    if (caret >= value.size()) {
        return;
    }
    std::string shorter = value;
    shorter.erase(caret, Utf8::CharLength(value, caret));
    Assign(std::move(shorter), caret);
}

void UIInput::MoveCaret(int characters) {
    // The sign picks which loop runs; each stops at its end of the text, however large the count.
    for (; characters > 0 && caret < value.size(); --characters) {
        caret += Utf8::CharLength(value, caret);
    }
    for (; characters < 0 && caret > 0; ++characters) {
        caret = PreviousCharStart(value, caret);
    }
    UpdateLabel();
}

void UIInput::MoveCaretToStart() {
    caret = 0;
    UpdateLabel();
}

void UIInput::MoveCaretToEnd() {
    caret = value.size();
    UpdateLabel();
}

void UIInput::SetComposition(std::string_view text, int cursor) {
    if (text == composition && cursor == compositionCursor) {
        return;
    }
    composition = std::string(text);
    // Counted in characters, not bytes, and kept within the text: a cursor of 5 in a composition
    // of 2 becomes 2.
    compositionCursor = std::clamp(cursor, 0, Utf8::CountChars(composition));
    UpdateLabel();
}

void UIInput::Submit() {
    Notify(onSubmit);
}

void UIInput::Notify(UIEvent& event) {
    // Handlers may set off another field's handlers; restoring the former field keeps Current
    // right for the outer ones.
    const Ref<UIInput> previous = currentInput;
    currentInput = Ref<UIInput>(this);
    event.Invoke();
    currentInput = previous;
}

void UIInput::UpdateLabel() {
    Label* shown = label.Get();
    if (shown == nullptr) {
        return;
    }
    // What the player types is printed as typed: a bracket is not the start of a colour.
    shown->supportEncoding = false;
    if (!IsSelected()) {
        caretBar.Hide();
        shown->SetText(value.empty() ? defaultText : value);
        return;
    }
    const std::string before = value.substr(0, caret);
    shown->SetText(before + composition + value.substr(caret));
    // The bar is placed by characters: "abcd" with the caret at 2, composing "xy" with cursor 1,
    // shows "abxycd" and the bar at 3.
    caretBar.Show(*shown, Utf8::CountChars(before) + compositionCursor);
}

void UIInput::ReadFields(const FieldReader& fields) {
    fields.Read("label", label);
    fields.Read("defaultText", defaultText);
    fields.Read("characterLimit", characterLimit);
    ReadEnumField(fields, "validation", validation, {"None", "Integer", "Alphanumeric"});
    std::string initial;
    fields.Read("value", initial);
    // Set directly, so loading runs no onChange handlers; the caret must follow because its old
    // offset may lie past the new text.
    value = initial;
    caret = value.size();
    onChange.Read(fields, "onChange");
    onSubmit.Read(fields, "onSubmit");
}

}  // namespace platform
