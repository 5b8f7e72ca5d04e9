#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Label.h"
#include "platform/ui/TouchListener.h"
#include "platform/ui/UIEvent.h"

#include <string>
#include <string_view>

namespace platform {

// A text field. Clicking it selects it; typed text goes into the selected field, limited to
// characterLimit characters (0 = no limit) and to what its validation allows; a typed line
// break submits. The label shows the value, or defaultText while empty and not selected.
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
    // Limits and validates; notifies onChange when the value changed.
    void                SetValue(std::string_view text);
    void                Insert(std::string_view typed);
    void                Backspace();
    void                Submit();
    bool                IsSelected() const;
    void                SetSelected(bool selected);

    // The field whose handlers are running, and the field typed text goes to.
    static UIInput*     Current();
    static UIInput*     Selection();

    void                OnClick() override;

    void                ReadFields(const FieldReader& fields) override;
    bool                WantsUpdate() const override { return false; }

protected:
    void                Awake() override { UpdateLabel(); }
    void                OnDisable() override;

private:
    bool                Accepts(std::string_view character, std::string_view before) const;
    void                UpdateLabel() const;
    void                Notify(UIEvent& event);

    std::string         value;
};

}  // namespace platform
