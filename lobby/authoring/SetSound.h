#pragma once

#include "platform/core/Component.h"

#include <string>

namespace game {

// Authoring tool: once its flag is set, makes every button on its object and below play one
// sound when clicked.
class SetSound : public platform::Component {
public:
    std::string         targetSound;   // a clip name; none leaves the buttons silent
    bool                setSound = false;

    void                ReadFields(const platform::FieldReader& fields) override;

protected:
    void                Update() override;
};

}  // namespace game
