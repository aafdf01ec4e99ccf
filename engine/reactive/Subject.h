#pragma once

#include "engine/reactive/ObserverList.h"

#include <memory>

namespace engine {

// Sends the values it is given to its observers, in the order they subscribed. A subject is
// an identity, so it is neither copied nor moved; hand out AsObservable() to let others listen.
// Destroying it drops its observers without completing them.
template <class T>
class Subject {
public:
    Subject() = default;
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;
    ~Subject()
    {
        if (m_observers) m_observers->Close();
    }

    void OnNext(const T& value)
    {
        if (m_observers) m_observers->Notify(value);
    }

    // Observers subscribing later are completed at once.
    void OnCompleted() { Observers().Complete(); }

    Subscription Subscribe(NextHandler<T> onNext, CompletedHandler onCompleted = {}) const
    {
        return Observers().Add(std::move(onNext), std::move(onCompleted));
    }

    Observable<T> AsObservable() const { return Observers().AsObservable(); }

private:
    // Made on first use: most subjects of a scene are never listened to.
    ObserverList<T>& Observers() const
    {
        if (!m_observers) m_observers = std::make_shared<ObserverList<T>>();
        return *m_observers;
    }

    mutable std::shared_ptr<ObserverList<T>> m_observers;
};

} // namespace engine
