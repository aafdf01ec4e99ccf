#pragma once

#include "modules/model/item/Item.h"

namespace Modules::Core::Modules::Scripts::Model::Item::Currency {

// A currency is never equipped.
class AbstractCurrency : public Item {
protected:
    AbstractCurrency() = default;
};

} // namespace Modules::Core::Modules::Scripts::Model::Item::Currency
