#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/serialization/FieldTable.h"

#include <string_view>
#include <vector>

namespace Game {

class AbstractCustomLevelInfo;
class BaseCameraState;

// The level's camera states and the graph that picks the live one: code only sets the graph's
// triggers; each graph state makes its camera state's virtual camera live.
class CameraStatesManager : public engine::Behaviour {
public:
    // Every state there is, in order.
    void Init(AbstractCustomLevelInfo* customLevelInfo);
    void SetAnimatorTrigger(std::string_view triggerName);

    // The state on the object of that name, or none.
    BaseCameraState* FindState(std::string_view objectName) const;

    static const engine::FieldTable<CameraStatesManager>& Fields();

private:
    engine::Ref<engine::Animator> m_cameraStatesAnimator;
    std::vector<engine::Ref<BaseCameraState>> m_cameraStates;
};

} // namespace Game
