#pragma once

#include "engine/reactive/ObserverList.h"

#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

// A value others can read and watch but not set: a model keeps a ReactiveProperty and hands
// out a const reference to this. Only ReactiveProperty makes one.
template <class T>
class ReadOnlyReactiveProperty {
public:
    const T& Value() const { return m_value; }

    // Sends the current value at once, during this call, then every change.
    Subscription Subscribe(NextHandler<T> onNext) const { return Observers().Add(std::move(onNext), {}); }

    // Never completes; each subscription gets the current value first, as with Subscribe.
    Observable<T> AsObservable() const { return Observers().AsObservable(); }

protected:
    ReadOnlyReactiveProperty() = default;
    explicit ReadOnlyReactiveProperty(T value)
        : m_value(std::move(value))
    {
    }

    // A copy is a new property with the same value: observers watch one property, not its copies.
    ReadOnlyReactiveProperty(const ReadOnlyReactiveProperty& other)
        : m_value(other.m_value)
    {
    }

    // A move takes the observers along: the property has only changed address.
    ReadOnlyReactiveProperty(ReadOnlyReactiveProperty&& other) noexcept(std::is_nothrow_move_constructible_v<T>)
        : m_value(std::move(other.m_value))
        , m_observers(std::move(other.m_observers))
    {
        if (m_observers) m_observers->SetReplayValue(&m_value);
    }

    ReadOnlyReactiveProperty& operator=(const ReadOnlyReactiveProperty&) = delete;

    ~ReadOnlyReactiveProperty()
    {
        if (m_observers) m_observers->Close();
    }

    void Store(T value)
    {
        m_value = std::move(value);
        // Observers see the value as it is when they are called, so after a handler sets it
        // again, the last value everyone saw is the current one.
        if (m_observers) m_observers->Notify(m_value);
    }

    // For a move assignment; the moved-from property's own observers are not told.
    T TakeValue() { return std::move(m_value); }

private:
    // Made on first use: records full of properties are copied and reloaded far more often
    // than they are watched.
    ObserverList<T>& Observers() const
    {
        if (!m_observers) {
            m_observers = std::make_shared<ObserverList<T>>();
            m_observers->SetReplayValue(&m_value);
        }
        return *m_observers;
    }

    T m_value{};
    mutable std::shared_ptr<ObserverList<T>> m_observers;
};

} // namespace engine
