#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/reactive/Handlers.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

// A source of values to subscribe to, copyable and cheap to pass around. It is cold: nothing
// happens until Subscribe, and each subscription runs the source anew (a timer starts counting
// at Subscribe, not where the observable was made). Operators return new observables and
// leave this one as it is.
template <class T>
class Observable {
public:
    using SubscribeFunction = std::function<Subscription(NextHandler<T>, CompletedHandler)>;

    explicit Observable(SubscribeFunction subscribe)
        : m_subscribe(std::move(subscribe))
    {
    }

    Subscription Subscribe(NextHandler<T> onNext, CompletedHandler onCompleted = {}) const
    {
        return m_subscribe(std::move(onNext), std::move(onCompleted));
    }

    Observable Where(std::function<bool(const T&)> predicate) const
    {
        return Observable([source = *this, predicate = std::move(predicate)](
                              NextHandler<T> onNext, CompletedHandler onCompleted) {
            return source.Subscribe(
                [predicate, onNext = std::move(onNext)](const T& value) {
                    if (predicate(value) && onNext) onNext(value);
                },
                std::move(onCompleted));
        });
    }

    template <class Selector>
    auto Select(Selector selector) const
    {
        using Result = std::decay_t<std::invoke_result_t<const Selector&, const T&>>;
        return Observable<Result>([source = *this, selector = std::move(selector)](
                                      NextHandler<Result> onNext, CompletedHandler onCompleted) {
            return source.Subscribe(
                [selector, onNext = std::move(onNext)](const T& value) {
                    if (onNext) onNext(selector(value));
                },
                std::move(onCompleted));
        });
    }

    Observable Skip(int count) const
    {
        return Observable([source = *this, count](NextHandler<T> onNext, CompletedHandler onCompleted) {
            return source.Subscribe(
                [remaining = count, onNext = std::move(onNext)](const T& value) mutable {
                    if (remaining > 0) {
                        --remaining;
                        return;
                    }
                    if (onNext) onNext(value);
                },
                std::move(onCompleted));
        });
    }

    // Completes after count values and lets go of the source.
    Observable Take(int count) const
    {
        return Observable([source = *this, count](NextHandler<T> onNext, CompletedHandler onCompleted) -> Subscription {
            if (count <= 0) {
                if (onCompleted) onCompleted();
                return Disposable::Empty();
            }
            const auto taker = std::make_shared<Taker>(count, std::move(onNext), std::move(onCompleted));
            taker->Attach(source.Subscribe(
                [taker](const T& value) { taker->Next(value); }, [taker] { taker->Completed(); }));
            // Held weakly: the source's handlers own the taker, and the taker owns the source's
            // subscription, so a strong handle here would keep chains of takers alive forever.
            return Disposable::Create([weakTaker = std::weak_ptr<Taker>(taker)] {
                if (const std::shared_ptr<Taker> taker = weakTaker.lock()) taker->Dispose();
            });
        });
    }

    Observable First() const { return Take(1); }

private:
    class Taker {
    public:
        Taker(int count, NextHandler<T> onNext, CompletedHandler onCompleted)
            : m_remaining(count)
            , m_onNext(std::move(onNext))
            , m_onCompleted(std::move(onCompleted))
        {
        }

        // The source may already have sent everything while it was being subscribed.
        void Attach(Subscription upstream)
        {
            m_upstream = std::move(upstream);
            if (m_finished) m_upstream->Dispose();
        }

        void Next(const T& value)
        {
            if (m_finished) return;
            const bool last = --m_remaining == 0;
            // The source stops first, so a value the handler sends back into it cannot slip through.
            if (last) Finish();
            if (m_onNext) m_onNext(value);
            if (last && !m_disposed && m_onCompleted) m_onCompleted();
        }

        void Completed()
        {
            if (m_finished) return;
            Finish();
            if (m_onCompleted) m_onCompleted();
        }

        void Dispose()
        {
            m_disposed = true;
            Finish();
        }

    private:
        void Finish()
        {
            m_finished = true;
            if (m_upstream) m_upstream->Dispose();
        }

        int m_remaining;
        NextHandler<T> m_onNext;
        CompletedHandler m_onCompleted;
        Subscription m_upstream;
        bool m_finished = false;
        bool m_disposed = false;
    };

    SubscribeFunction m_subscribe;
};

} // namespace engine
