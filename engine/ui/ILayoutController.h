#pragma once

#include "engine/ui/Axis.h"

namespace engine {

// Something that sets rectangles during a layout rebuild: a layout group sets its children's, a
// content-size fitter its own. Only live behaviours implement it.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;

    virtual void SetLayout(Axis axis) = 0;
    // Controllers of their own size run before the others on the same object.
    virtual bool ControlsOwnSize() const { return false; }
};

} // namespace engine
