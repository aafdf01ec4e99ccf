#pragma once

#include "modules/coins/CoinsPanel.h"

namespace Orvex::Modules::Coins {

// The game's coin panel: the content is laid out again on every change of the number, so the
// counter's width follows it as it climbs.
class CustomCoinsPanel : public CoinsPanel {
public:
    static const engine::FieldTable<CustomCoinsPanel>& Fields();

protected:
    void SetShowedCoins(double value) override;
};

} // namespace Orvex::Modules::Coins
