#pragma once

#include "engine/ui/Axis.h"

namespace engine {

// Something that tells layouts how big it would like to be (text, images, layout groups, layout
// elements). Only live behaviours implement it. A negative size means "no opinion": another element
// on the object, or the default, decides.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;

    // Runs before the sizes are read, children first; layout groups sum up their children here.
    virtual void CalculateLayoutInput(Axis /*axis*/) {}
    virtual float MinSize(Axis axis) const = 0;
    virtual float PreferredSize(Axis axis) const = 0;
    // Share of the free space the element takes once every element has its preferred size.
    virtual float FlexibleSize(Axis axis) const = 0;
    // Among the elements of one object, the highest priority with an opinion wins.
    virtual int LayoutPriority() const { return 0; }
};

} // namespace engine
