#pragma once

#include "framework/ui/UIPanelData.h"

#include <glm/vec2.hpp>

namespace Orvex::Modules::Coins {

// Where the coin panel puts its counter: the content's anchored position. Read by panels as
// CoinsPanel::CoinsPanelData.
class CoinsPanelData : public Orvex::Core::UI::UIPanelData {
public:
    CoinsPanelData() = default;
    explicit CoinsPanelData(const glm::vec2& anchorPosition)
        : AnchorPosition(anchorPosition)
    {
    }

    glm::vec2 AnchorPosition{0.0f};
};

} // namespace Orvex::Modules::Coins
