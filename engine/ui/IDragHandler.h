#pragma once

#include "engine/ui/PointerEvent.h"

namespace engine {

// A component that follows the pointer once it has moved far enough while down. The drag goes to
// the nearest live handler on the graphic pressed or above it.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& event) = 0;
};

} // namespace engine
