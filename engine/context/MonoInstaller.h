#pragma once

#include "engine/core/Behaviour.h"
#include "engine/di/Installer.h"

namespace engine {

// An installer that lives on a scene object, so templates can carry installers.
class MonoInstaller : public Behaviour, public Installer {};

} // namespace engine
