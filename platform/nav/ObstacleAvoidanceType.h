#pragma once

namespace platform {

// How finely an agent samples velocities to steer around other agents, from none to the best;
// the order matters: a later value samples more.
enum class ObstacleAvoidanceType {
    NoObstacleAvoidance,
    LowQualityObstacleAvoidance,
    MedQualityObstacleAvoidance,
    GoodQualityObstacleAvoidance,
    HighQualityObstacleAvoidance,
};

}  // namespace platform
