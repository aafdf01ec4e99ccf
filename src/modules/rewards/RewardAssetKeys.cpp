/*
 * Builds asset names from reward ids and loads templates by them. A blank id gives no key, and no
 * key gives an empty handle, so the results can be chained without checks in between.
 */
#include "modules/rewards/RewardAssetKeys.h"

#include "modules/model/item/currency/CoinsCurrency.h"

#include <cctype>

namespace Orvex::Modules::Rewards::RewardAssetKeys {

bool IsBlank(std::string_view id)
{
    for (const char c : id)
        if (!std::isspace(static_cast<unsigned char>(c))) return false;
    return true;
}

std::optional<std::string> ModelKey(std::string_view id, std::string_view suffix)
{
    if (IsBlank(id)) return std::nullopt;
    return "Models/" + std::string(id) + std::string(suffix);
}

std::optional<std::string> UIModelKey(std::string_view id, std::string_view suffix)
{
    if (IsBlank(id)) return std::nullopt;
    // An id such as "coin_pack" takes the shared coin model's name; the test is case-sensitive, so
    // "Coin_pack" is used as it stands.
    const std::string_view model = id.starts_with("coin") ? ::Modules::Core::Modules::Scripts::Model::Item::Currency::CoinsCurrency::CoinsId : id;
    return "Gifts/ui_" + std::string(model) + std::string(suffix);
}

engine::AssetHandle<engine::Template> LoadTemplate(Orvex::Core::Assets::AssetsProvider*& provider, const std::optional<std::string>& key)
{
    // The framework's provider is stateless over the engine's store, so a default one does when
    // the container gave none.
    static Orvex::Core::Assets::AssetsProvider fallback;
    if (!key) return {};
    // The provider is a reference to the caller's pointer, so the fallback is stored there and
    // later calls reuse it.
    if (!provider) provider = &fallback;
    return provider->LoadByName<engine::Template>(*key);
}

} // namespace Orvex::Modules::Rewards::RewardAssetKeys
