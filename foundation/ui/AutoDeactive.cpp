/*
 * Each enable with a non-zero delay starts a routine that waits that long and then switches the
 * component's own object off.
 */
#include "foundation/ui/AutoDeactive.h"

#include "platform/assets/FieldReader.h"
#include "platform/core/GameObject.h"

namespace game {

void AutoDeactive::OnEnable() {
    if (delayTime != 0.0f) {
        StartCoroutine(OnDeactive());
    }
}

platform::Routine AutoDeactive::OnDeactive() {
    co_await platform::WaitForSeconds{delayTime};
    GetGameObject().SetActive(false);
}

void AutoDeactive::ReadFields(const platform::FieldReader& fields) {
    fields.Read("delayTime", delayTime);
}

}  // namespace game
