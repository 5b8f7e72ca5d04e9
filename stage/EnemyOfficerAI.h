#pragma once

#include "stage/NpcAI.h"

namespace game {

// The officer holds its aim for attackDelayTime after each attack before it turns again.
class EnemyOfficerAI final : public NpcAI {
public:
    float               attackDelayTime = 2.5f;
    float               attackDelayTimeCheck = 0.0f;
    bool                isAttakReady = false;

    // The AI fields and "attackDelayTime".
    void                ReadFields(const platform::FieldReader& fields) override;

    bool                AIProcess() override;

protected:
    void                Awake() override;
};

}  // namespace game
