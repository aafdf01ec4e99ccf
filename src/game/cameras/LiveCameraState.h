#pragma once

#include "engine/animation/StateBehaviour.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/Object.h"

#include <string>

namespace Game {

// On a state of the camera-state graph: while the graph is in it, the virtual camera of the
// camera state it names (by object name, among the states of the animator's CameraStatesManager)
// takes the live priority; leaving gives back the priority it had.
//   {"type": "Game.LiveCameraState", "fields": {"state": "UserPose", "livePriority": 100}}
class LiveCameraState : public engine::StateBehaviour {
public:
    static constexpr int DefaultLivePriority = 100;

    bool ReadFields(const nlohmann::ordered_json& fields, std::string& error) override;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;

private:
    std::string m_state;
    int m_livePriority = DefaultLivePriority;
    engine::Ref<engine::VirtualCamera> m_camera;
    int m_restingPriority = 0;
};

} // namespace Game
