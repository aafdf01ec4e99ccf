#include "engine/di/SignalBus.h"

#include "engine/log/Log.h"

#include <algorithm>

namespace engine {

bool SignalBus::Declare(TypeId payload, std::string_view id)
{
    if (id.empty()) {
        if (!m_typeSignals.contains(payload)) m_typeSignals.emplace(payload, Signal{payload, payload.Name(), {}});
        return true;
    }
    const auto found = m_idSignals.find(id);
    if (found == m_idSignals.end()) {
        m_idSignals.emplace(std::string(id), Signal{payload, std::string(id), {}});
        return true;
    }
    if (found->second.payload == payload) return true;
    Log::Error("Signal '{}' is already declared with '{}', not '{}'", id, found->second.payload.Name(), payload.Name());
    return false;
}

SignalBus::Signal* SignalBus::Find(TypeId payload, std::string_view id, bool silentWhenUndeclared)
{
    Signal* signal = nullptr;
    if (id.empty()) {
        const auto found = m_typeSignals.find(payload);
        if (found != m_typeSignals.end()) signal = &found->second;
    } else {
        const auto found = m_idSignals.find(id);
        if (found != m_idSignals.end()) signal = &found->second;
    }
    if (!signal) {
        if (!silentWhenUndeclared) Log::Error("Signal '{}' is not declared", id.empty() ? payload.Name() : std::string(id));
        return nullptr;
    }
    if (signal->payload != payload) {
        Log::Error("Signal '{}' carries '{}', not '{}'", signal->name, signal->payload.Name(), payload.Name());
        return nullptr;
    }
    return signal;
}

SignalBus::Subscription SignalBus::Add(TypeId payload, std::string_view id, Handler handler)
{
    Signal* signal = Find(payload, id, false);
    if (!signal) return {};
    const std::uint64_t subscriberId = m_nextId++;
    signal->subscribers.push_back({subscriberId, std::move(handler)});
    return {signal, subscriberId};
}

bool SignalBus::Remove(const Subscription& subscription, bool silent)
{
    if (!subscription.m_signal) {
        if (!silent) Log::Error("Unable to unsubscribe: the subscription is empty");
        return false;
    }
    Signal& signal = *subscription.m_signal;
    // Ids grow with every subscription, so each signal's list stays sorted by id.
    const auto found = std::lower_bound(signal.subscribers.begin(), signal.subscribers.end(), subscription.m_id,
        [](const Subscriber& subscriber, std::uint64_t id) { return subscriber.id < id; });
    if (found == signal.subscribers.end() || found->id != subscription.m_id || !found->active) {
        if (!silent) Log::Error("Unable to unsubscribe from signal '{}': not subscribed", signal.name);
        return false;
    }
    if (signal.firing > 0) {
        // The running fire may still be walking this subscriber; drop it once the fire ends.
        found->active = false;
        signal.removedWhileFiring = true;
    } else {
        signal.subscribers.erase(found);
    }
    return true;
}

bool SignalBus::Send(TypeId payloadType, std::string_view id, const void* payload, bool silentWhenUndeclared)
{
    Signal* signal = Find(payloadType, id, silentWhenUndeclared);
    if (!signal) return false;
    ++signal->firing;
    const std::size_t count = signal->subscribers.size();
    for (std::size_t i = 0; i < count; ++i) {
        Subscriber& subscriber = signal->subscribers[i];
        if (subscriber.active) subscriber.handler(payload);
    }
    if (--signal->firing == 0 && signal->removedWhileFiring) {
        signal->removedWhileFiring = false;
        std::erase_if(signal->subscribers, [](const Subscriber& subscriber) { return !subscriber.active; });
    }
    return true;
}

} // namespace engine
