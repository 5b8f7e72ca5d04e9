#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextCaret.h"
#include "platform/ui/TouchListener.h"
#include "platform/ui/UIEvent.h"

#include <string>
#include <string_view>

namespace platform {

// A text field. Clicking it selects it, and a press anywhere else ends that; typing goes into
// the selected field at its caret, limited to characterLimit characters (0 = no limit) and to
// what its validation allows; a typed line break submits. While selected the label shows the
// value with the input method's composition at the caret, and the blinking caret; otherwise
// the value, or defaultText while empty. The label prints the text as typed, never as markup.
class UIInput final : public Component, public TouchListener {
public:
    enum class Validation { None, Integer, Alphanumeric };

    Ref<Label>          label;
    std::string         defaultText;
    int                 characterLimit = 0;
    Validation          validation = Validation::None;
    UIEvent             onChange;
    UIEvent             onSubmit;

    const std::string&  Value() const { return value; }
    // Limits and validates; notifies onChange when the value changed. The caret stays where it
    // was when the value still reaches it, else it goes to the end.
    void                SetValue(std::string_view text);
    // Typing at the caret.
    void                Insert(std::string_view typed);
    void                Backspace();
    void                Delete();
    void                MoveCaret(int characters);
    void                MoveCaretToStart();
    void                MoveCaretToEnd();
    // Bytes of the value before the caret.
    std::size_t         CaretIndex() const { return caret; }
    // What the input method is composing, shown at the caret until it commits it by Insert;
    // its cursor counts characters into it.
    void                SetComposition(std::string_view text, int cursor);
    const std::string&  Composition() const { return composition; }
    void                Submit();
    bool                IsSelected() const;
    // Selecting puts the caret at the end.
    void                SetSelected(bool selected);

    // The field whose handlers are running, and the field typed text goes to.
    static UIInput*     Current();
    static UIInput*     Selection();

    void                OnClick() override;
    bool                TakesFocus() const override { return true; }

    void                ReadFields(const FieldReader& fields) override;
    bool                WantsUpdate() const override { return true; }

protected:
    void                Awake() override;
    void                Update() override;
    void                OnDisable() override;

private:
    bool                Accepts(std::string_view character, std::string_view before) const;
    // The accepted characters of the text, at most maxChars of them (negative: no limit).
    std::string         Filter(std::string_view text, int maxChars) const;
    // Takes an accepted value and caret; notifies onChange when the value changed.
    void                Assign(std::string accepted, std::size_t newCaret);
    void                InsertAtCaret(std::string_view typed);
    void                UpdateLabel();
    void                Notify(UIEvent& event);

    std::string         value;
    std::size_t         caret = 0;
    std::string         composition;
    int                 compositionCursor = 0;
    TextCaret           caretBar;
};

}  // namespace platform
