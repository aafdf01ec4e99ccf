/*
 * Holds one ordered run of catalogue entries; lookups scan it front to back, so an earlier entry
 * hides a later one with the same id.
 */
#pragma once

#include "modules/rewards/RewardResourcesData.h"

#include "engine/serialization/FieldTable.h"

#include <vector>

namespace Orvex::Modules::Rewards {

struct RewardsResourcesGroup {
    std::vector<RewardResourcesData> m_rewardResourcesDatas;

    static const engine::FieldTable<RewardsResourcesGroup>& Fields()
    {
        static const auto table = engine::FieldTable<RewardsResourcesGroup>{}.Add("m_rewardResourcesDatas", &RewardsResourcesGroup::m_rewardResourcesDatas);
        return table;
    }
};

} // namespace Orvex::Modules::Rewards
