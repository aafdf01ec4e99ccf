#pragma once

#include "engine/core/Behaviour.h"

namespace Orvex::Core::Installers {

// Keeps its scene object alive across scene loads.
class PersistentSceneObject : public engine::Behaviour {
protected:
    void Start() override;
};

} // namespace Orvex::Core::Installers
