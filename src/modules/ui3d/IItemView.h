#pragma once

#include <glm/glm.hpp>

namespace Orvex::Modules::UI {

// How an item's own view wants its model shown in a 3D holder.
class IItemView {
public:
    virtual ~IItemView() = default;

    virtual float MultipleScale() const = 0;
    virtual bool NeedOverrideRotation() const = 0;
    // Local Euler degrees.
    virtual glm::vec3 OverrideRotation() const = 0;
};

} // namespace Orvex::Modules::UI
