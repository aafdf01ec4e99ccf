/*
 * Builds reward configs, catalogue entries and whole catalogues in code and registers the config
 * types by name. The helpers nest: a config goes into an entry with its icon references, and lists
 * of entries become the groups of a catalogue.
 */
#pragma once

#include "../model/user/ProfileItems.h"

#include "modules/rewards/CoinsRewardConfig.h"
#include "modules/rewards/RewardsResources.h"

#include "engine/serialization/TypeRegistry.h"

#include <memory>
#include <string>
#include <vector>

// Reward configs standing in for the shop's, which live in another feature.
namespace RewardTests {

class SkinRewardConfig : public Orvex::Modules::Rewards::RewardConfig {
public:
    // Makes a new item on each call, carrying the config's own id, so a granted skin can be found
    // in the user by that id.
    std::shared_ptr<::Modules::Core::Modules::Scripts::Model::Item::IItem> GetRewardItem() const override
    {
        return std::make_shared<ProfileTests::SkinItem>(Id, -1);
    }
};

// Adds nothing of its own; it gives searches by SkinRewardConfig a subclass to match.
class GoldenSkinRewardConfig : public SkinRewardConfig {};

// Grants nothing, as a broken config would.
class EmptyRewardConfig : public Orvex::Modules::Rewards::RewardConfig {
public:
    std::shared_ptr<::Modules::Core::Modules::Scripts::Model::Item::IItem> GetRewardItem() const override { return nullptr; }
};

// T needs a default constructor and an assignable Id. Without a template argument the result is a
// coin config, which is what Coins relies on when it sets the value.
template <class T = Orvex::Modules::Rewards::CoinsRewardConfig>
std::shared_ptr<T> Config(std::string id)
{
    auto config = std::make_shared<T>();
    config->Id = std::move(id);
    return config;
}

inline std::shared_ptr<Orvex::Modules::Rewards::CoinsRewardConfig> Coins(std::string id, double value)
{
    auto config = Config(std::move(id));
    config->SetValue(value);
    return config;
}

// The config may be null, which makes an entry that lookups have to step over.
inline Orvex::Modules::Rewards::RewardResourcesData Entry(std::shared_ptr<Orvex::Modules::Rewards::RewardConfig> config,
    std::string icon = {}, std::string smallIcon = {})
{
    return {std::move(config), engine::AssetReference(std::move(icon)), engine::AssetReference(std::move(smallIcon))};
}

// One catalogue; each inner list is a group.
inline std::shared_ptr<Orvex::Modules::Rewards::RewardsResources> Catalogue(std::vector<std::vector<Orvex::Modules::Rewards::RewardResourcesData>> groups)
{
    auto catalogue = std::make_shared<Orvex::Modules::Rewards::RewardsResources>();
    // The groups were taken by value, so their lists can be moved out. Their order is kept, and
    // lookups depend on it.
    for (auto& entries : groups) catalogue->RewardsResourcesGroups().push_back({std::move(entries)});
    return catalogue;
}

// A base is registered before the types that name it, as with SkinRewardConfig before
// GoldenSkinRewardConfig. Fixtures call this from SetUp, so it runs again for each test on the one
// global registry.
inline void RegisterConfigs()
{
    ProfileTests::RegisterItems();
    auto& registry = engine::TypeRegistry::Global();
    registry.Register<Orvex::Modules::Rewards::RewardConfig>("Orvex.Modules.Rewards.RewardConfig", "Pinfray");
    registry.Register<Orvex::Modules::Rewards::CoinsRewardConfig, Orvex::Modules::Rewards::RewardConfig>("Orvex.Modules.Rewards.CoinsRewardConfig", "Pinfray");
    registry.Register<SkinRewardConfig, Orvex::Modules::Rewards::RewardConfig>("RewardTests.SkinRewardConfig", "PinfrayTests");
    registry.Register<GoldenSkinRewardConfig, SkinRewardConfig>("RewardTests.GoldenSkinRewardConfig", "PinfrayTests");
    registry.Register<EmptyRewardConfig, Orvex::Modules::Rewards::RewardConfig>("RewardTests.EmptyRewardConfig", "PinfrayTests");
}

} // namespace RewardTests
