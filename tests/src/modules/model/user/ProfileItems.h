#pragma once

#include "modules/model/item/Item.h"

#include "engine/serialization/TypeRegistry.h"

// Item classes standing in for the shop's, which live in another feature.
namespace ProfileTests {

using Modules::Core::Modules::Scripts::Model::Item::Item;

class SkinItem : public Item {
public:
    SkinItem() { SetIsEquipable(true); }
    SkinItem(std::string id, int slotIndex)
        : SkinItem()
    {
        SetId(std::move(id));
        SetValue(1.0);
        this->slotIndex = slotIndex;
    }

    int slotIndex = -1;

    static const engine::FieldTable<SkinItem>& Fields()
    {
        static const auto table = engine::FieldTable<SkinItem>{Item::Fields()}.Add("SlotIndex", &SkinItem::slotIndex);
        return table;
    }
};

// A subclass is not its base when the profile looks items up by class.
class GoldenSkinItem : public SkinItem {};

class BadgeItem : public Item {};

inline void RegisterItems()
{
    auto& registry = engine::TypeRegistry::Global();
    registry.Register<SkinItem, Item>("ProfileTests.SkinItem", "PinfrayTests");
    registry.Register<GoldenSkinItem, SkinItem>("ProfileTests.GoldenSkinItem", "PinfrayTests");
    registry.Register<BadgeItem, Item>("ProfileTests.BadgeItem", "PinfrayTests");
}

} // namespace ProfileTests
