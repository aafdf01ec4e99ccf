/*
 * Declares how the pictures and colours for rarity and bonus effects are named when they are
 * serialized. It holds no other logic.
 */
#include "features/shop/configs/BonusEffectTips.h"

#include "engine/serialization/codecs/ColorCodec.h"

namespace ProjectAssets::Scripts::Configs {

const engine::FieldTable<BonusEffectTips>& BonusEffectTips::Fields()
{
    // The keys are separate strings, so renaming a member leaves its key as it was, while changing
    // a key changes the serialized name. No base table is needed, and the table is built once and
    // then shared by reference.
    static const auto table = engine::FieldTable<BonusEffectTips>{}
                                  .Add("m_gameBackgroundSprites", &BonusEffectTips::m_gameBackgroundSprites)
                                  .Add("m_shopBackgroundSprites", &BonusEffectTips::m_shopBackgroundSprites)
                                  .Add("m_bonusEffectSizes", &BonusEffectTips::m_bonusEffectSizes)
                                  .Add("m_bonusEffect", &BonusEffectTips::m_bonusEffect)
                                  .Add("m_bonusEffectColors", &BonusEffectTips::m_bonusEffectColors)
                                  .Add("m_specific", &BonusEffectTips::m_specific)
                                  .Add("m_icoRandom", &BonusEffectTips::m_icoRandom);
    return table;
}

} // namespace ProjectAssets::Scripts::Configs
