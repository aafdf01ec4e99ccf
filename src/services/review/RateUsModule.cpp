/*
 * Decides whether the review prompt may show, from a flag in the key-value store and the player's
 * level.
 */
#include "services/review/RateUsModule.h"

#include "services/review/RateUsConfig.h"

#include "modules/model/user/User.h"

#include "engine/di/Injector.h"
#include "engine/storage/IKeyValueStore.h"

namespace Orvex::Core::Review {

bool RateUsModule::IsRateUsAvailable(const engine::IKeyValueStore& store)
{
    // A stored value other than 1 counts as used.
    return store.GetInt(PlayerPrefsIsRateUsAvailable, 1) == 1;
}

void RateUsModule::SetIsRateUsAvailable(engine::IKeyValueStore& store, bool available)
{
    store.SetInt(PlayerPrefsIsRateUsAvailable, available ? 1 : 0);
    store.Save();
}

namespace RateUs {

void Validator::Inject(engine::Injector& injector)
{
    injector.Get(m_rateUsConfig);
    injector.Get(m_user);
    injector.Get(m_store);
}

bool Validator::CanShow(const std::shared_ptr<Modules::Core::BaseModule::AbstractArgs>&)
{
    // A dependency that was not injected keeps the prompt hidden.
    if (!m_rateUsConfig || !m_user || !m_store) return false;
    // Equality is enough: with RateUsShowAfter at 2, level index 1 gives 2 < 2 and no prompt,
    // index 2 gives 2 < 3 and the prompt.
    return RateUsModule::IsRateUsAvailable(*m_store) && m_rateUsConfig->RateUsShowAfter < m_user->Data().CurrentLevelIndex.Value() + 1;
}

} // namespace RateUs
} // namespace Orvex::Core::Review
