/*
 * Routes each fired payload, as an untyped pointer, to the handlers subscribed to its signal. One
 * map holds signals by payload type, used when the id is empty, and the other holds them by string
 * id. Subscribing and firing both go through Find, so the payload type is checked before a handler
 * casts the pointer back. A Subscription keeps a raw Signal pointer, which stays valid while the
 * bus lives because signals are not erased and unordered_map keeps its elements in place when it
 * rehashes.
 */
#include "engine/di/SignalBus.h"

#include "engine/log/Log.h"

namespace engine {

bool SignalBus::Declare(TypeId payload, std::string_view id)
{
    if (id.empty()) {
        // Declaring again keeps the existing signal together with its subscribers.
        if (!m_typeSignals.contains(payload)) m_typeSignals.emplace(payload, Signal{payload, payload.Name(), {}});
        return true;
    }
    const auto found = m_idSignals.find(id);
    if (found == m_idSignals.end()) {
        m_idSignals.emplace(std::string(id), Signal{payload, std::string(id), {}});
        return true;
    }
    // An id declared with int may be declared with int again, but not with float: handlers already
    // subscribed cast to the first type.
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
    // Only id signals can fail here, as a type signal is stored under its own payload type.
    if (signal->payload != payload) {
        Log::Error("Signal '{}' carries '{}', not '{}'", signal->name, signal->payload.Name(), payload.Name());
        return nullptr;
    }
    return signal;
}

SignalBus::Subscription SignalBus::Add(TypeId payload, std::string_view id, Handler handler, const Object* owner)
{
    Signal* signal = Find(payload, id, false);
    if (!signal) return {};
    Connection connection = signal->subscribers.Add(std::move(handler));
    if (owner) connection.TieTo(*owner);
    return {this, signal, CallbackListBase::IdOf(connection)};
}

bool SignalBus::Remove(const Subscription& subscription, bool silent)
{
    if (!subscription.m_signal) {
        if (!silent) Log::Error("Unable to unsubscribe: the subscription is empty");
        return false;
    }
    // Refused even when silent: the other bus may be gone, so its signal is not looked at.
    if (subscription.m_bus != this) {
        Log::Error("Unable to unsubscribe: the subscription belongs to another signal bus");
        return false;
    }
    Signal& signal = *subscription.m_signal;
    if (!signal.subscribers.Remove(subscription.m_id)) {
        if (!silent) Log::Error("Unable to unsubscribe from signal '{}': not subscribed", signal.name);
        return false;
    }
    return true;
}

bool SignalBus::Send(TypeId payloadType, std::string_view id, const void* payload, bool silentWhenUndeclared)
{
    Signal* signal = Find(payloadType, id, silentWhenUndeclared);
    if (!signal) return false;
    // Having no subscribers still counts as sent: the result tells only that the signal was found.
    signal->subscribers.ForEach([payload](Handler& handler) { handler(payload); });
    return true;
}

} // namespace engine
