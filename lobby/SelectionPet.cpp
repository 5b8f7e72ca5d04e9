/*
 * Loads the pet slot mounts from the component's stored fields.
 */
#include "lobby/SelectionPet.h"

#include "platform/assets/FieldReader.h"

namespace game {

void SelectionPet::ReadFields(const platform::FieldReader& fields) {
    fields.Read("petSlots", petSlots);
}

}  // namespace game
