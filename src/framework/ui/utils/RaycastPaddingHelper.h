#pragma once

#include "engine/core/Component.h"

namespace Orvex::Core::UI {

// Placed next to a UI graphic in templates; it does nothing of its own.
class RaycastPaddingHelper : public engine::Component {};

} // namespace Orvex::Core::UI
