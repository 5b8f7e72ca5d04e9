#pragma once

namespace platform {

// Makes the navigation components nameable in templates ("NavMeshAgent", "NavMeshSurface").
void                    RegisterNavComponents();

}  // namespace platform
