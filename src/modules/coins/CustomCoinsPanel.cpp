/*
 * Hands each new number to the base panel first and only then rebuilds the content layout, so the
 * rebuild follows the base's changes.
 */
#include "modules/coins/CustomCoinsPanel.h"

namespace Orvex::Modules::Coins {

const engine::FieldTable<CustomCoinsPanel>& CustomCoinsPanel::Fields()
{
    static const auto table = engine::FieldTable<CustomCoinsPanel>{CoinsPanel::Fields()};
    return table;
}

void CustomCoinsPanel::SetShowedCoins(double value)
{
    CoinsPanel::SetShowedCoins(value);
    RebuildContentLayout();
}

} // namespace Orvex::Modules::Coins
