#pragma once

#include "modules/model/item/currency/AbstractCurrency.h"

namespace Modules::Core::Modules::Scripts::Model::Item::Currency {

// A second currency nothing grants or spends; it exists only when a stored list names it.
class CrystalsCurrency : public AbstractCurrency {
public:
    CrystalsCurrency() = default;
};

} // namespace Modules::Core::Modules::Scripts::Model::Item::Currency
