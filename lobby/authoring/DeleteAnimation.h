#pragma once

#include "platform/core/Component.h"

namespace game {

// Authoring tool: once its flag is set, strips every clip player from its object and below.
class DeleteAnimation : public platform::Component {
public:
    bool                setMaterial = false;   // the flag, under the name scenes give it

    void                ReadFields(const platform::FieldReader& fields) override;

protected:
    void                Update() override;
};

}  // namespace game
