/*
 * Gives the player's skin and weapon set records their text form and their serialized fields. Both
 * tables build on the one of Item.
 */
#include "features/shop/configs/ShopItems.h"

#include <fmt/format.h>

namespace Game {

std::string PersonSkinItem::ToString() const
{
    // A record whose id is not set prints an empty one instead of failing.
    return "[PersonSkinItem Id=" + Id().value_or("") + "]";
}

const engine::FieldTable<PersonSkinItem>& PersonSkinItem::Fields()
{
    static const auto table = engine::FieldTable<PersonSkinItem>{Item::Fields()};
    return table;
}

std::string WeaponSetItem::ToString() const
{
    return fmt::format("[WeaponSetItem Id={0} SlotIndex={1}]", Id().value_or(""), SlotIndex);
}

const engine::FieldTable<WeaponSetItem>& WeaponSetItem::Fields()
{
    // Listing SlotIndex makes the chosen slot part of the serialized record.
    static const auto table = engine::FieldTable<WeaponSetItem>{Item::Fields()}.Add("SlotIndex", &WeaponSetItem::SlotIndex);
    return table;
}

} // namespace Game
