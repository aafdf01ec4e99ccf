#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/reactive/Handlers.h"
#include "engine/reactive/IdSubscription.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/SlotList.h"

#include <memory>
#include <utility>

namespace engine {

// The observers of one subject or property. It lives in shared state so that subscriptions,
// which hold it weakly, can be disposed safely after their source is gone; always make it
// with std::make_shared.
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
        auto& entry = m_observers.Add({std::move(onNext), std::move(onCompleted)});
        Subscription subscription = std::make_shared<IdSubscription<ObserverList>>(this->weak_from_this(), entry.id);
        if (m_replay) {
            const auto keepAlive = this->shared_from_this();
            m_observers.ForOne(entry, [this](auto& observer) {
                if (observer.slot.onNext) observer.slot.onNext(*m_replay);
            });
        }
        return subscription;
    }

    void Remove(std::uint64_t id) { m_observers.Remove(id); }

    // Observers added meanwhile wait for the next value; ones removed meanwhile get no more.
    void Notify(const T& value)
    {
        if (m_completed) return;
        // A handler may destroy the subject or property that owns this list.
        const auto keepAlive = this->shared_from_this();
        m_observers.ForEach([&value](auto& observer) {
            if (observer.slot.onNext) observer.slot.onNext(value);
        });
    }

    void Complete()
    {
        if (m_completed) return;
        m_completed = true;
        const auto keepAlive = this->shared_from_this();
        m_observers.ForEach([](auto& observer) {
            if (observer.slot.onCompleted) observer.slot.onCompleted();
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

    SlotList<Observer> m_observers;
    const T* m_replay = nullptr;
    bool m_completed = false;
};

} // namespace engine
