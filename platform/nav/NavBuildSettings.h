#pragma once

namespace platform {

// How a navigation mesh is baked: the agent it is made for and the voxel grid. Zero cell sizes
// pick defaults from the agent radius that keep a 100 x 100 m stage well under a second.
struct NavBuildSettings {
    float               agentRadius = 0.5f;
    float               agentHeight = 2.0f;
    float               agentClimb = 0.4f;         // highest step walked up, metres
    float               agentSlope = 45.0f;        // steepest walkable slope, degrees
    float               cellSize = 0.0f;           // horizontal voxel size; 0: agentRadius / 2
    float               cellHeight = 0.0f;         // vertical voxel size; 0: cellSize / 2
    float               minRegionArea = 2.0f;      // smaller islands are dropped, square metres
};

}  // namespace platform
