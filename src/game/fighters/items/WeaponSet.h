#pragma once

#include "engine/assets/AssetReference.h"
#include "engine/serialization/FieldTable.h"

#include <string>
#include <vector>

namespace Game {

// The hand-item templates of one weapon set, in hand order.
class WeaponSet {
public:
    const std::vector<engine::AssetReference>& HandItemAssetReferences() const { return m_handItemAssetReferences; }
    std::vector<engine::AssetReference>& HandItemAssetReferences() { return m_handItemAssetReferences; }

    // "[WeaponSet HandItemAssetReferences=[<id>, <id>]]"
    std::string ToString() const;

    static const engine::FieldTable<WeaponSet>& Fields();

private:
    std::vector<engine::AssetReference> m_handItemAssetReferences;
};

} // namespace Game
