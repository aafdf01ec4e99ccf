#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/rendering/Light.h"
#include "engine/serialization/FieldTable.h"

namespace Game {

// The game scene's holder of its directional light, handed to the level controllers.
class DirectionLightManager : public engine::Behaviour {
public:
    static const engine::FieldTable<DirectionLightManager>& Fields();

private:
    engine::Ref<engine::Light> m_light;
};

} // namespace Game
