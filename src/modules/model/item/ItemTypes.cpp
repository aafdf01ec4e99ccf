/*
 * Fills the global type registry with the item classes, pairing each with its direct base and a
 * fixed name. The entries form a chain from each currency through AbstractCurrency and Item up to
 * IItem, the type that item lists are read as.
 */
#include "modules/model/item/ItemTypes.h"

#include "modules/model/item/Item.h"
#include "modules/model/item/currency/AbstractCurrency.h"
#include "modules/model/item/currency/CoinsCurrency.h"
#include "modules/model/item/currency/CrystalsCurrency.h"

#include "engine/serialization/TypeRegistry.h"

namespace Modules::Core::Modules::Scripts::Model::Item::ItemTypes {

void Register()
{
    auto& registry = engine::TypeRegistry::Global();
    // The names are written out instead of being taken from the C++ types, so renaming or moving a
    // class leaves the registered name as it was.
    registry.Register<Item, IItem>("Modules.Core.Modules.Scripts.Model.Item.Item", "Pinfray");
    registry.Register<Currency::AbstractCurrency, Item>("Modules.Core.Modules.Scripts.Model.Item.Currency.AbstractCurrency", "Pinfray");
    registry.Register<Currency::CoinsCurrency, Currency::AbstractCurrency>("Modules.Core.Modules.Scripts.Model.Item.Currency.CoinsCurrency", "Pinfray");
    registry.Register<Currency::CrystalsCurrency, Currency::AbstractCurrency>("Modules.Core.Modules.Scripts.Model.Item.Currency.CrystalsCurrency", "Pinfray");
}

} // namespace Modules::Core::Modules::Scripts::Model::Item::ItemTypes
