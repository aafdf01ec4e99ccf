#pragma once

#include "framework/assets/AssetsProvider.h"

#include "engine/assets/AssetHandle.h"
#include "engine/assets/Template.h"

#include <optional>
#include <string>
#include <string_view>

// The asset keys of reward models and their loads.
namespace Orvex::Modules::Rewards::RewardAssetKeys {

// A null, empty or blank id names no reward.
bool IsBlank(std::string_view id);
// "Models/" + id + suffix; none for a blank id.
std::optional<std::string> ModelKey(std::string_view id, std::string_view suffix);
// "Gifts/ui_" + id + suffix, with every id that starts with "coin" sharing the coins model; none
// for a blank id.
std::optional<std::string> UIModelKey(std::string_view id, std::string_view suffix);

// Loads the template at the key through the provider, which is set to a default one when there is
// none yet; not valid without a key. A failed load completes as failed.
engine::AssetHandle<engine::Template> LoadTemplate(Orvex::Core::Assets::AssetsProvider*& provider, const std::optional<std::string>& key);

} // namespace Orvex::Modules::Rewards::RewardAssetKeys
