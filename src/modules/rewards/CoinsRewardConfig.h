#pragma once

#include "modules/rewards/RewardConfig.h"

namespace Orvex::Modules::Rewards {

// A number of coins; it grants to the coin balance, the item "Coins", whatever its own id.
class CoinsRewardConfig : public RewardConfig {
public:
    std::shared_ptr<::Modules::Core::Modules::Scripts::Model::Item::IItem> GetRewardItem() const override;

    double Value() const { return m_value; }
    void SetValue(double value) { m_value = value; }

    static const engine::FieldTable<CoinsRewardConfig>& Fields();

private:
    double m_value = 0.0;
};

} // namespace Orvex::Modules::Rewards
