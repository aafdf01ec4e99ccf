/*
 * Builds a new coin item with the configured amount on each call, so the inventory can keep and
 * change the item without touching the config, and adds that amount to the base reward's field
 * table.
 */
#include "modules/rewards/CoinsRewardConfig.h"

#include "modules/model/item/currency/CoinsCurrency.h"

namespace Orvex::Modules::Rewards {

std::shared_ptr<::Modules::Core::Modules::Scripts::Model::Item::IItem> CoinsRewardConfig::GetRewardItem() const
{
    auto coins = std::make_shared<::Modules::Core::Modules::Scripts::Model::Item::Currency::CoinsCurrency>();
    coins->SetValue(m_value);
    return coins;
}

const engine::FieldTable<CoinsRewardConfig>& CoinsRewardConfig::Fields()
{
    static const auto table = engine::FieldTable<CoinsRewardConfig>{RewardConfig::Fields()}.Add("m_value", &CoinsRewardConfig::m_value);
    return table;
}

} // namespace Orvex::Modules::Rewards
