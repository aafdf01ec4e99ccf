/*
 * Prints a catalogue entry for logs and names its three fields for serialization, with absent
 * parts written as "null".
 */
#include "modules/rewards/RewardResourcesData.h"

#include <fmt/format.h>

namespace Orvex::Modules::Rewards {
namespace {

// Checks validity first, so an entry without a small icon still prints.
std::string SpriteText(const engine::AssetReference& sprite)
{
    return sprite.IsValid() ? sprite.Id() : "null";
}

} // namespace

std::string RewardResourcesData::ToString() const
{
    // The config's ToString is virtual, so a derived reward can print its own text here.
    return fmt::format("[RewardResourcesData rewardConfig={} rewardIconSprite={} rewardSmallIconSprite={}]",
        m_rewardConfig ? m_rewardConfig->ToString() : "null", SpriteText(m_rewardIconSprite), SpriteText(m_rewardSmallIconSprite));
}

const engine::FieldTable<RewardResourcesData>& RewardResourcesData::Fields()
{
    // Built on the first call and shared by later ones.
    static const auto table = engine::FieldTable<RewardResourcesData>{}
        .Add("m_rewardConfig", &RewardResourcesData::m_rewardConfig)
        .Add("m_rewardIconSprite", &RewardResourcesData::m_rewardIconSprite)
        .Add("m_rewardSmallIconSprite", &RewardResourcesData::m_rewardSmallIconSprite);
    return table;
}

} // namespace Orvex::Modules::Rewards
