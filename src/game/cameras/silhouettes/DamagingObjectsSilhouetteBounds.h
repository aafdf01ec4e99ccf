#pragma once

#include "game/cameras/silhouettes/CameraSilhouetteFollower.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Bounds.h"
#include "engine/serialization/FieldTable.h"

namespace engine {
class BoxCollider;
}

namespace Game {

// Marks a level's damaging object for the hazards preview by the box of its collider.
class DamagingObjectsSilhouetteBounds : public engine::Behaviour {
public:
    using Settings = CameraSilhouetteFollower::CameraSilhouetteFollowerSettings;

    bool IsOverrideFollowerSettings() const { return m_isOverrideFollowerSettings; }
    const Settings& OverrideCameraSilhouetteFollowerSettings() const { return m_overrideCameraSilhouetteFollowerSettings; }
    // The collider's box in the world: its centre carried by the object's transform, its size
    // turned and scaled with it (kept positive, so a turned box still spans its extent); a
    // zero box without a collider.
    engine::Bounds WorldBounds() const;

    static const engine::FieldTable<DamagingObjectsSilhouetteBounds>& Fields();

private:
    engine::Ref<engine::BoxCollider> m_boxCollider;
    bool m_isOverrideFollowerSettings = false;
    Settings m_overrideCameraSilhouetteFollowerSettings;
};

} // namespace Game
