#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// Where sound is heard from; nothing is played, so switching it is all it does.
class AudioListener : public Behaviour {};

} // namespace engine
