#pragma once

#include "framework/configs/IConfigAsset.h"

#include "engine/assets/AssetReference.h"
#include "engine/core/Color.h"
#include "engine/serialization/FieldTable.h"

#include <vector>

namespace ProjectAssets::Scripts::Configs {

// The pictures that dress weapon sets and skins by rarity and show a set's bonus effect: the
// fight's weapon buttons and the shop tiles share one. Arrays by rarity are indexed by the
// rarity's value; readers check the length.
class BonusEffectTips : public Orvex::Core::Configs::ConfigAssetOf<BonusEffectTips> {
public:
    const std::vector<engine::AssetReference>& GameBackgroundSprites() const { return m_gameBackgroundSprites; }
    const std::vector<engine::AssetReference>& ShopBackgroundSprites() const { return m_shopBackgroundSprites; }
    // [0] the plate behind one effect icon, [1] behind two.
    const std::vector<engine::AssetReference>& BonusEffectSizes() const { return m_bonusEffectSizes; }
    // [0] breaks shields, [1] breaks swords.
    const std::vector<engine::AssetReference>& BonusEffect() const { return m_bonusEffect; }
    const std::vector<engine::Color>& BonusEffectColors() const { return m_bonusEffectColors; }
    // The mark of a level's fixed offer behind a video.
    const engine::AssetReference& Specific() const { return m_specific; }
    const std::vector<engine::AssetReference>& IcoRandom() const { return m_icoRandom; }

    static const engine::FieldTable<BonusEffectTips>& Fields();

private:
    std::vector<engine::AssetReference> m_gameBackgroundSprites;
    std::vector<engine::AssetReference> m_shopBackgroundSprites;
    std::vector<engine::AssetReference> m_bonusEffectSizes;
    std::vector<engine::AssetReference> m_bonusEffect;
    std::vector<engine::Color> m_bonusEffectColors;
    engine::AssetReference m_specific;
    std::vector<engine::AssetReference> m_icoRandom;
};

} // namespace ProjectAssets::Scripts::Configs
