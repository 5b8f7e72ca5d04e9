#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/TouchListener.h"
#include "platform/ui/UIEvent.h"
#include "platform/ui/Widget.h"

namespace platform {

// An on/off control. Toggles that share a group number other than 0 form a radio group: turning
// one on turns the others off, and clicking the one that is on does nothing unless the group may
// be left with none on. Only enabled toggles take part in their group and hear clicks.
class Toggle : public Component, public TouchListener {
public:
    int                 group = 0;
    bool                startsActive = false;
    bool                optionCanBeNone = false;
    Ref<Widget>         activeSprite;         // fully opaque while on, transparent while off
    UIEvent             onChange;

    bool                Value() const { return value; }
    // Changes the state and notifies onChange (and the group's other toggles) when it changed.
    void                SetValue(bool state) { Set(state, true); }
    void                Set(bool state, bool notify);

    // The toggle whose change handlers are running.
    static Toggle*      Current();
    // The toggle that is on in a group, or none.
    static Toggle*      GetActiveToggle(int groupNumber);

    void                OnClick() override;
    bool                TakesFocus() const override { return true; }

    void                ReadFields(const FieldReader& fields) override;
    bool                WantsUpdate() const override { return false; }

protected:
    void                Awake() override;
    void                OnEnable() override;
    void                OnDisable() override;

private:
    void                ShowState() const;

    bool                value = false;
};

}  // namespace platform
