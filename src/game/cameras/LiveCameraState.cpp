/*
 * Lends one virtual camera a higher or lower priority for as long as an animator state runs.
 * ReadFields takes the camera state's name and the priority from JSON, OnStateEnter finds the
 * camera through the animator's CameraStatesManager and remembers it with its old priority, and
 * OnStateExit undoes the change from that memory.
 */
#include "game/cameras/LiveCameraState.h"

#include "game/cameras/BaseCameraState.h"
#include "game/cameras/CameraStatesManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

namespace Game {

bool LiveCameraState::ReadFields(const nlohmann::ordered_json& fields, std::string& error)
{
    for (const auto& [key, value] : fields.items()) {
        // A known key with the wrong type falls through to the error like an unknown one:
        // "livePriority": 100.5 fails, since only integers pass.
        if (key == "state" && value.is_string()) m_state = value.get<std::string>();
        else if (key == "livePriority" && value.is_number_integer()) m_livePriority = value.get<int>();
        else {
            error = "/" + key + ": LiveCameraState takes a string \"state\" and an integer \"livePriority\"";
            return false;
        }
    }
    // Catches both a missing "state" and an empty one.
    if (m_state.empty()) {
        error = "LiveCameraState needs the \"state\" it makes live";
        return false;
    }
    return true;
}

void LiveCameraState::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int)
{
    const CameraStatesManager* manager = animator.GetComponent<CameraStatesManager>();
    const BaseCameraState* state = manager ? manager->FindState(m_state) : nullptr;
    engine::VirtualCamera* camera = state ? state->VirtualCamera() : nullptr;
    if (!camera) {
        engine::Log::Error("{}: no camera state '{}' with a virtual camera to make live", animator.GetSceneObject().Name(), m_state);
        return;
    }
    m_camera = camera;
    // Read before the priority is overwritten, so a camera resting at 10 goes to 100 and back to
    // 10.
    m_restingPriority = camera->Priority();
    camera->SetPriority(m_livePriority);
}

void LiveCameraState::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int)
{
    if (engine::VirtualCamera* camera = m_camera.Get()) camera->SetPriority(m_restingPriority);
    m_camera = nullptr;
}

} // namespace Game
