#pragma once

#include "engine/core/CallbackList.h"
#include "engine/reactive/Disposable.h"
#include "engine/reactive/Handlers.h"
#include "engine/reactive/Observable.h"

#include <memory>
#include <utility>

namespace engine {

// The observers of one subject or property. It lives in shared state so that a handler may
// destroy the subject or property while it is being told; always make it with std::make_shared.
template <class T>
class ObserverList : public std::enable_shared_from_this<ObserverList<T>> {
public:
    // A property points this at its value, which every new observer is sent as it subscribes.
    void SetReplayValue(const T* value) { m_replay = value; }

    Subscription Add(NextHandler<T> onNext, CompletedHandler onCompleted)
    {
        if (m_completed) {
            if (onCompleted) onCompleted();
            return Disposable::Empty();
        }
        Connection connection = m_observers.Add({std::move(onNext), std::move(onCompleted)});
        if (m_replay) {
            const auto keepAlive = this->shared_from_this();
            m_observers.ForOne(connection, [this](auto& observer) {
                if (observer.slot.onNext) observer.slot.onNext(*m_replay);
            });
        }
        return Disposable::FromConnection(std::move(connection));
    }

    // Observers added meanwhile wait for the next value; ones removed meanwhile get no more.
    void Notify(const T& value)
    {
        if (m_completed) return;
        // A handler may destroy the subject or property that owns this list.
        const auto keepAlive = this->shared_from_this();
        m_observers.ForEach([&value](Observer& observer) {
            if (observer.onNext) observer.onNext(value);
        });
    }

    void Complete()
    {
        if (m_completed) return;
        m_completed = true;
        const auto keepAlive = this->shared_from_this();
        m_observers.ForEach([](Observer& observer) {
            if (observer.onCompleted) observer.onCompleted();
        });
        m_observers.Clear();
    }

    // The owner is going away: its observers are dropped without being told.
    void Close()
    {
        m_replay = nullptr;
        m_observers.Clear();
    }

    Observable<T> AsObservable()
    {
        return Observable<T>([list = this->weak_from_this()](NextHandler<T> onNext, CompletedHandler onCompleted) {
            const std::shared_ptr<ObserverList> observers = list.lock();
            return observers ? observers->Add(std::move(onNext), std::move(onCompleted)) : Disposable::Empty();
        });
    }

private:
    struct Observer {
        NextHandler<T> onNext;
        CompletedHandler onCompleted;
    };

    CallbackList<Observer> m_observers;
    const T* m_replay = nullptr;
    bool m_completed = false;
};

} // namespace engine
