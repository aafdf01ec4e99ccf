/*
 * Gives a new coin entry its fixed id and a zero balance.
 */
#include "modules/model/item/currency/CoinsCurrency.h"

namespace Modules::Core::Modules::Scripts::Model::Item::Currency {

CoinsCurrency::CoinsCurrency()
{
    SetId(CoinsId);
    SetValue(0.0);
}

} // namespace Modules::Core::Modules::Scripts::Model::Item::Currency
