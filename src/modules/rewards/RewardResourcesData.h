#pragma once

#include "modules/rewards/RewardConfig.h"

#include "engine/assets/AssetReference.h"
#include "engine/serialization/FieldTable.h"

#include <memory>
#include <string>

namespace Orvex::Modules::Rewards {

// One entry of a reward catalogue: the reward and its icons (sprite assets; the small one may be
// left out).
struct RewardResourcesData {
    std::shared_ptr<RewardConfig> m_rewardConfig;
    engine::AssetReference m_rewardIconSprite;
    engine::AssetReference m_rewardSmallIconSprite;

    // nullptr when the entry has no icon.
    engine::AssetReference* IconSprite() { return m_rewardIconSprite.IsValid() ? &m_rewardIconSprite : nullptr; }
    // The icon when the entry has no small one.
    engine::AssetReference* SmallIconSprite() { return m_rewardSmallIconSprite.IsValid() ? &m_rewardSmallIconSprite : IconSprite(); }

    std::string ToString() const;

    static const engine::FieldTable<RewardResourcesData>& Fields();
};

} // namespace Orvex::Modules::Rewards
