#pragma once

#include "platform/core/Component.h"

#include <string>

namespace game {

// Shows the localised text of a key on its object's label, and shows it again in the new
// language when the player switches: for captions the scenes hold, which no code writes.
class UILocalize : public platform::Component {
public:
    std::string         key;

    void                ReadFields(const platform::FieldReader& fields) override;

protected:
    void                OnEnable() override { Apply(); }
    void                Update() override;

private:
    void                Apply();

    int                 shownVersion = -1;      // the localisation table's load the label shows
};

}  // namespace game
