#pragma once

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

// Children one below the other, top to bottom.
class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup()
        : HorizontalOrVerticalLayoutGroup(Axis::Vertical)
    {
    }
};

} // namespace engine
