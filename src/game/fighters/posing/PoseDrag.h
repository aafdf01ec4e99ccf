#pragma once

#include "engine/core/Routine.h"

#include <glm/vec3.hpp>

namespace Game {

class CamerasManager;
class DummyController;

// Drags a pose handle with a finger as a player would, for tests and the autopilot: the finger
// goes down on the handle's screen point through the game camera, moves to the screen point of
// `worldPoint` over a few frames and lifts. The finger is down the next frame, each move the
// frame after, and the lift `Frames(moves)` frames from now.
class PoseDrag {
public:
    static constexpr int DefaultMoves = 4;

    static engine::RoutineHandle Drag(const DummyController& handle, const glm::vec3& worldPoint, const CamerasManager& cameras,
        int fingerIndex = 0, int moves = DefaultMoves);
    static constexpr int Frames(int moves = DefaultMoves) { return moves + 2; }
};

} // namespace Game
