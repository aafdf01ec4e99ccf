#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/rendering/Camera.h"
#include "engine/serialization/FieldTable.h"

#include <glm/glm.hpp>

#include <vector>

namespace Game {

// Moves and sizes one orthographic preview camera so that its targets fill the picture.
class CameraSilhouetteFollower : public engine::Behaviour {
public:
    struct CameraSilhouetteFollowerSettings {
        // Where the camera stands and where it looks, from the framed box's centre.
        glm::vec3 PosOffset{0.0f};
        glm::vec3 LookOffset{0.0f};

        static const engine::FieldTable<CameraSilhouetteFollowerSettings>& Fields();
    };

    engine::Camera* Camera() const { return m_camera.Get(); }
    const engine::Bounds& LastTargetBounds() const { return m_lastTargetBounds; }
    const CameraSilhouetteFollowerSettings& Settings() const { return m_cameraSilhouetteFollowerSettings; }

    // Each sets its own targets and forgets the last framing; the other kind stays.
    void SetupTargets(std::vector<engine::Ref<engine::Transform>> transforms);
    void SetupTargets(std::vector<engine::Bounds> boxes);
    void ChangeFollowerSettings(const CameraSilhouetteFollowerSettings& settings);
    // Frames the targets, their box reaching at least from commonBoundsY.x up to .y; nothing
    // moves while the box is the one last framed.
    void UpdateFollower(const glm::vec2& commonBoundsY);

    static const engine::FieldTable<CameraSilhouetteFollower>& Fields();

protected:
    void Awake() override;

private:
    void Frame(const engine::Bounds& box);

    CameraSilhouetteFollowerSettings m_cameraSilhouetteFollowerSettings;
    engine::Ref<engine::Camera> m_camera;
    std::vector<engine::Ref<engine::Transform>> m_targetTransforms;
    std::vector<engine::Bounds> m_targetBounds;
    engine::Bounds m_lastTargetBounds;
};

} // namespace Game
