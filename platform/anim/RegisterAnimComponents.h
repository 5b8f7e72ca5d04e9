#pragma once

namespace platform {

// Makes the animation components nameable in templates ("Animator", "Animation").
void                    RegisterAnimComponents();

}  // namespace platform
