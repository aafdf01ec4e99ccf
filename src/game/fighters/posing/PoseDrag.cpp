/*
 * Plays a drag through the input system instead of moving the handle itself. Drag presses the
 * finger at once and starts a routine that makes the moves and the lift over later frames.
 */
#include "game/fighters/posing/PoseDrag.h"

#include "game/cameras/CamerasManager.h"
#include "game/fighters/posing/DummyController.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/rendering/Camera.h"

#include <algorithm>

namespace Game {
namespace {

engine::Routine MoveAndLift(int fingerIndex, glm::vec2 from, glm::vec2 to, int moves)
{
    auto& input = engine::Engine::Current().Extension<engine::Input>();
    for (int move = 1; move <= moves; ++move) {
        co_await engine::NextFrame{};
        // With four moves t runs 0.25, 0.5, 0.75, 1, so the last move lands exactly on the target.
        const float t = static_cast<float>(move) / static_cast<float>(moves);
        input.FingerMove(fingerIndex, from + (to - from) * t);
    }
    co_await engine::NextFrame{};
    input.FingerUp(fingerIndex, to);
}

} // namespace

engine::RoutineHandle PoseDrag::Drag(
    const DummyController& handle, const glm::vec3& worldPoint, const CamerasManager& cameras, int fingerIndex, int moves)
{
    const engine::Camera* camera = cameras.GameCamera();
    if (!camera) return {};
    // Both ends are projected once, so a camera that moves during the drag does not bend the path.
    const glm::vec2 from(camera->WorldToScreenPoint(handle.GetTransform().Position()));
    const glm::vec2 to(camera->WorldToScreenPoint(worldPoint));
    engine::Engine::Current().Extension<engine::Input>().FingerDown(fingerIndex, from);
    return engine::Engine::Current().Routines().Start(MoveAndLift(fingerIndex, from, to, std::max(moves, 1)));
}

} // namespace Game
