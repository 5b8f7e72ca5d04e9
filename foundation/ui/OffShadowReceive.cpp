#include "foundation/ui/OffShadowReceive.h"

namespace game {

void OffShadowReceive::Off(platform::GameObject* object) {
    if (object != nullptr && switchOffShadows) {
        switchOffShadows(*object);
    }
}

}  // namespace game
