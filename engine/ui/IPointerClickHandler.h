#pragma once

#include "engine/ui/PointerEvent.h"

namespace engine {

// A component that reacts to a click (pointer down and up on it, without a drag in between).
// The click goes to the nearest live handler on the graphic hit or above it.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

} // namespace engine
