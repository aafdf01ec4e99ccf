/*
 * Turns a reward config into an item, adds it to the player profile and saves, or logs an error
 * and changes nothing.
 */
#include "modules/rewards/GetReward.h"

#include "engine/di/Injector.h"
#include "engine/log/Log.h"

namespace Orvex::Modules::Rewards {

void GetReward::Inject(engine::Injector& injector)
{
    injector.Get(m_user);
    injector.Get(m_analytics);
}

void GetReward::Apply(const RewardConfig& config)
{
    auto item = config.GetRewardItem();
    if (!item || !m_user) {
        engine::Log::Error("GetReward: Apply(): {} cannot be granted: {}", config.ToString(), item ? "no player profile" : "it grants no item");
        return;
    }
    m_user->AddItem(std::move(item), true, true);
    m_user->Save();
}

void GetReward::Apply(const RewardConfig& config, std::string_view)
{
    // Goes through the virtual one-argument Apply, so an override of that one also serves grants
    // with a placement.
    Apply(config);
}

} // namespace Orvex::Modules::Rewards
