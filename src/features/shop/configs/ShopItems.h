#pragma once

#include "modules/model/item/Item.h"

#include "engine/serialization/FieldTable.h"

#include <string>

namespace Game {

// The player's record of an owned skin; skins can be equipped.
class PersonSkinItem : public ::Modules::Core::Modules::Scripts::Model::Item::Item {
public:
    PersonSkinItem() { SetIsEquipable(true); }
    // "[PersonSkinItem Id=<id>]"
    std::string ToString() const;

    static const engine::FieldTable<PersonSkinItem>& Fields();
};

// The player's record of an owned weapon set; in use when its slot is 0 or more.
class WeaponSetItem : public ::Modules::Core::Modules::Scripts::Model::Item::Item {
public:
    // "[WeaponSetItem Id=<id> SlotIndex=<slot>]"
    std::string ToString() const;

    static const engine::FieldTable<WeaponSetItem>& Fields();

    int SlotIndex = -1;
};

} // namespace Game
