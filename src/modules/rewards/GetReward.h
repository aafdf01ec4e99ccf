#pragma once

#include "modules/model/user/User.h"
#include "modules/rewards/RewardConfig.h"
#include "services/analytics/IAnalytics.h"

#include "engine/core/Behaviour.h"

#include <string_view>

namespace Orvex::Modules::Rewards {

// Grants rewards to the player: the reward's item joins the profile (equipped in place of one of
// its class when it can be) and the profile is saved.
class GetReward : public engine::Behaviour {
public:
    void Inject(engine::Injector& injector) override;

    virtual void Apply(const RewardConfig& config);
    // The placement names where the reward came from; it grants the same.
    virtual void Apply(const RewardConfig& config, std::string_view placement);

protected:
    // For grants that report themselves: no event is sent here.
    Orvex::Core::Analytics::IAnalytics* Analytics() const { return m_analytics; }

private:
    ::Modules::Core::Modules::Scripts::Model::User::User* m_user = nullptr;
    Orvex::Core::Analytics::IAnalytics* m_analytics = nullptr;
};

} // namespace Orvex::Modules::Rewards
