#pragma once

#include "modules/model/item/currency/AbstractCurrency.h"

namespace Modules::Core::Modules::Scripts::Model::Item::Currency {

// The coin balance: the inventory entry "Coins".
class CoinsCurrency : public AbstractCurrency {
public:
    static constexpr const char* CoinsId = "Coins";

    CoinsCurrency();
};

} // namespace Modules::Core::Modules::Scripts::Model::Item::Currency
