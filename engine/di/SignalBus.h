#pragma once

#include "engine/core/CallbackList.h"
#include "engine/di/TypeId.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

namespace engine {

// Synchronous messages between services. A signal is keyed by its payload type, or by a
// string id with a declared payload type (void for none). Signals are declared before use;
// handlers run in subscription order over the subscribers present when the fire began.
class SignalBus {
    struct Signal;

public:
    // Belongs to the bus that returned it, which refuses it anywhere else; empty when
    // subscribing failed.
    class Subscription {
    public:
        Subscription() = default;
        explicit operator bool() const { return m_signal != nullptr; }

    private:
        friend class SignalBus;
        Subscription(const SignalBus* bus, Signal* signal, std::uint64_t id)
            : m_bus(bus)
            , m_signal(signal)
            , m_id(id)
        {
        }
        const SignalBus* m_bus = nullptr;
        Signal* m_signal = nullptr;
        std::uint64_t m_id = 0;
    };

    SignalBus() = default;
    SignalBus(const SignalBus&) = delete;
    SignalBus& operator=(const SignalBus&) = delete;

    template <class T>
    bool DeclareSignal()
    {
        static_assert(!std::is_void_v<T>, "a signal without payload needs an id");
        return Declare(TypeId::Of<T>(), {});
    }
    template <class T = void>
    bool DeclareSignal(std::string_view id)
    {
        return Declare(TypeId::Of<T>(), id);
    }

    // The handler takes const T& or nothing.
    template <class T, class Handler>
    Subscription Subscribe(Handler&& handler)
    {
        static_assert(!std::is_void_v<T>, "a signal without payload needs an id");
        return Add(TypeId::Of<T>(), {}, Wrap<T>(std::forward<Handler>(handler)));
    }
    template <class T = void, class Handler>
    Subscription Subscribe(std::string_view id, Handler&& handler)
    {
        return Add(TypeId::Of<T>(), id, Wrap<T>(std::forward<Handler>(handler)));
    }
    // Ends by itself when the owner (a behaviour or scene object) is queued for destruction or
    // destroyed; Unsubscribe still ends it sooner.
    template <class T, class Handler>
    Subscription Subscribe(const Object& owner, Handler&& handler)
    {
        static_assert(!std::is_void_v<T>, "a signal without payload needs an id");
        return Add(TypeId::Of<T>(), {}, Wrap<T>(std::forward<Handler>(handler)), &owner);
    }
    template <class T = void, class Handler>
    Subscription Subscribe(const Object& owner, std::string_view id, Handler&& handler)
    {
        return Add(TypeId::Of<T>(), id, Wrap<T>(std::forward<Handler>(handler)), &owner);
    }
    // A handler removed during a fire is not called later in that fire.
    bool Unsubscribe(const Subscription& subscription) { return Remove(subscription, false); }
    bool TryUnsubscribe(const Subscription& subscription) { return Remove(subscription, true); }

    // Strings are ids, so they cannot be the payload of a type signal.
    template <class T>
        requires(!std::is_convertible_v<const T&, std::string_view>)
    bool Fire(const T& payload)
    {
        return Send(TypeId::Of<T>(), {}, &payload, false);
    }
    template <class T>
    bool Fire(std::string_view id, const T& payload)
    {
        return Send(TypeId::Of<T>(), id, &payload, false);
    }
    bool Fire(std::string_view id) { return Send(TypeId::Of<void>(), id, nullptr, false); }

    // Silent when the signal is not declared; a payload of the wrong type is still an error.
    template <class T>
        requires(!std::is_convertible_v<const T&, std::string_view>)
    bool TryFire(const T& payload)
    {
        return Send(TypeId::Of<T>(), {}, &payload, true);
    }
    template <class T>
    bool TryFire(std::string_view id, const T& payload)
    {
        return Send(TypeId::Of<T>(), id, &payload, true);
    }
    bool TryFire(std::string_view id) { return Send(TypeId::Of<void>(), id, nullptr, true); }

private:
    using Handler = std::function<void(const void* payload)>;

    struct Signal {
        TypeId payload;
        std::string name;
        CallbackList<Handler> subscribers;
    };
    struct IdHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view id) const { return std::hash<std::string_view>{}(id); }
    };

    template <class T, class F>
    static Handler Wrap(F&& handler)
    {
        return [handler = std::forward<F>(handler)](const void* payload) mutable {
            if constexpr (std::is_void_v<T>) handler();
            else if constexpr (std::is_invocable_v<std::decay_t<F>&, const T&>) handler(*static_cast<const T*>(payload));
            else handler();
        };
    }

    bool Declare(TypeId payload, std::string_view id);
    Signal* Find(TypeId payload, std::string_view id, bool silentWhenUndeclared);
    Subscription Add(TypeId payload, std::string_view id, Handler handler, const Object* owner = nullptr);
    bool Remove(const Subscription& subscription, bool silent);
    bool Send(TypeId payloadType, std::string_view id, const void* payload, bool silentWhenUndeclared);

    std::unordered_map<TypeId, Signal> m_typeSignals;
    std::unordered_map<std::string, Signal, IdHash, std::equal_to<>> m_idSignals;
};

} // namespace engine
