/*
 * Files subscriptions in a vector of key and list pairs, searched from the front, so a lookup
 * costs time in proportion to the number of keys used. A missing or null key is first turned into
 * the container's own address, which both filing and freeing rely on to meet at the same entry.
 */
#include "framework/subscriptions/SubscribersContainer.h"

#include <algorithm>

namespace Orvex::Core::Utils {

bool SubscriptionKey::IsNone() const
{
    const auto* owner = std::get_if<const void*>(&m_key);
    return owner && !*owner;
}

void SubscribersContainer::FreeSubscribers(SubscriptionKey subscriptionKey)
{
    const SubscriptionKey key = Resolve(subscriptionKey);
    for (auto& [filedKey, subscriptions] : m_subscribeMap) {
        if (filedKey != key) continue;
        // Taken out first: a disposal may file new subscriptions under the same key.
        DisposeAll(std::exchange(subscriptions, {}));
        // Leaving at once matters: a disposal that files under a new key can grow the map and
        // invalidate the loop's references.
        return;
    }
}

void SubscribersContainer::FreeAllSubscribers()
{
    // The map is emptied before the first disposal, so subscriptions filed meanwhile land in the
    // fresh map and stay.
    for (auto& entry : std::exchange(m_subscribeMap, {})) DisposeAll(std::move(entry.second));
}

bool SubscribersContainer::IsEmpty() const
{
    return std::all_of(m_subscribeMap.begin(), m_subscribeMap.end(), [](const auto& entry) { return entry.second.empty(); });
}

SubscriptionKey SubscribersContainer::Resolve(SubscriptionKey key) const
{
    return key.IsNone() ? SubscriptionKey(static_cast<const void*>(this)) : key;
}

SubscribersContainer::Subscriptions& SubscribersContainer::ListOf(SubscriptionKey subscriptionKey)
{
    const SubscriptionKey key = Resolve(subscriptionKey);
    for (auto& [filedKey, subscriptions] : m_subscribeMap)
        if (filedKey == key) return subscriptions;
    return m_subscribeMap.emplace_back(key, Subscriptions{}).second;
}

void SubscribersContainer::DisposeAll(Subscriptions subscriptions)
{
    for (const auto& subscription : subscriptions)
        if (subscription) subscription->Dispose();
}

} // namespace Orvex::Core::Utils
