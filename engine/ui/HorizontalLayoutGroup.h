#pragma once

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

// Children side by side, left to right.
class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup()
        : HorizontalOrVerticalLayoutGroup(Axis::Horizontal)
    {
    }
};

} // namespace engine
