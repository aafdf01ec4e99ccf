/*
 * Formats a weapon set as text for reading and describes its one field to the engine's field
 * table.
 */
#include "game/fighters/items/WeaponSet.h"

namespace Game {

std::string WeaponSet::ToString() const
{
    std::string text = "[WeaponSet HandItemAssetReferences=[";
    for (std::size_t i = 0; i < m_handItemAssetReferences.size(); ++i) {
        // The separator precedes every id but the first, so an empty set prints as "[WeaponSet
        // HandItemAssetReferences=[]]".
        if (i > 0) text += ", ";
        text += m_handItemAssetReferences[i].Id();
    }
    return text + "]]";
}

const engine::FieldTable<WeaponSet>& WeaponSet::Fields()
{
    static const auto table = engine::FieldTable<WeaponSet>{}.Add("m_handItemAssetReferences", &WeaponSet::m_handItemAssetReferences);
    return table;
}

} // namespace Game
