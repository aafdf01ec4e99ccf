#pragma once

#include "framework/subscriptions/SubscriptionStage.h"

#include "engine/reactive/Disposable.h"

#include <concepts>
#include <utility>
#include <variant>
#include <vector>

namespace Orvex::Core::Utils {

// Where a subscription is filed: an owner object's address or a stage. No key (or a null owner)
// means the container itself; equal stages are the same key.
class SubscriptionKey {
public:
    SubscriptionKey() = default;
    SubscriptionKey(const void* owner)
        : m_key(owner)
    {
    }
    SubscriptionKey(SubscriptionStage stage)
        : m_key(stage)
    {
    }

    bool IsNone() const;
    friend bool operator==(const SubscriptionKey&, const SubscriptionKey&) = default;

private:
    std::variant<const void*, SubscriptionStage> m_key = static_cast<const void*>(nullptr);
};

// Subscriptions filed under a key (an owner object or a stage) and ended together.
class SubscribersContainer {
public:
    SubscribersContainer() = default;
    SubscribersContainer(const SubscribersContainer&) = delete;
    SubscribersContainer& operator=(const SubscribersContainer&) = delete;

    // Works with reactive properties (which send their current value during this call) and
    // observables.
    template <class Source, class Callback>
        requires requires(const Source& source, Callback callback) {
            { source.Subscribe(std::move(callback)) } -> std::convertible_to<engine::Subscription>;
        }
    void Subscribe(const Source& reactProp, Callback callback, SubscriptionKey subscriptionKey = {})
    {
        // Subscribed before filing: the first value may already run code that files or frees.
        engine::Subscription subscription = reactProp.Subscribe(std::move(callback));
        ListOf(subscriptionKey).push_back(std::move(subscription));
    }

    // Disposes the key's subscriptions in filing order; the key stays, with an empty list.
    void FreeSubscribers(SubscriptionKey subscriptionKey = {});
    void FreeAllSubscribers();
    bool IsEmpty() const;

private:
    using Subscriptions = std::vector<engine::Subscription>;

    SubscriptionKey Resolve(SubscriptionKey key) const;
    Subscriptions& ListOf(SubscriptionKey key);
    static void DisposeAll(Subscriptions subscriptions);

    // In the order keys were first used, so freeing everything is predictable.
    std::vector<std::pair<SubscriptionKey, Subscriptions>> m_subscribeMap;
};

} // namespace Orvex::Core::Utils
